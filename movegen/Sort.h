// Sort.h holds the picker, CSort: the per-node move generator and picker.
// Every search node builds one on its own stack frame; it copies the board's
// bitboards, prepares attack information, generates moves in batches and hands
// out the heaviest first.
#pragma once
#include "board/Diagrama.h"
#include "board/move.h"
#include "board/types.h"
#include "movegen/pesos.h"

// The staged picker of the node search, or the capture list of the
// quiescence search.
enum ModoPicker { modoBusqueda = 0, modoQuiescencia = 1 };

// The stages of the node search's picker, in the order it goes through them.
enum EtapaPicker {
    etapaHash = 0,      // the transposition table's move, before anything is generated
    etapaCapturas = 1,  // generate and weigh the captures and promotions
    etapaBuenas = 2,    // hand out the captures above the threshold
    etapaResto = 3,     // the quiet moves join what is left, heaviest first
};

// Value of a piece kind for the exchange tests.
extern const int valorPieza[7];
// What MenorAtacante gives for a square no enemy piece but the king attacks.
const int kSinAtacante = 30000;

// Its state is protected, not public: what the methods below keep in step
// (the list and the stage it is in, the attack sets and the board's copy they
// were built from) no other code may write. Protected rather than private
// only so that the picker's own tests reach its steps through a subclass
// (tests/movegen/sort_abierto.h); nothing in the engine derives from it.
class CSort {
public:
    // The hints (the table's move and this ply's two killers) order the node
    // search's moves; the quiescence list ignores them.
    CSort(const CDiagrama& diagrama, ModoPicker modo, CJugada hash = 0, CJugada killer1 = 0, CJugada killer2 = 0);

    // The next word of the node search's stages, or of the quiescence
    // list; 0 once there are none.
    CJugada Siguiente();
    CJugada SiguienteQ();

    // Every pseudo-legal word of the position, unweighted, captures and
    // promotions first, into the list (Lista, Tope): for the counters and
    // lists that need no order. Only on a new picker of the node search,
    // never beside Siguiente. The attack information is then ready, the
    // enemy's union included.
    void GeneraTodas();
    const CJugada* Lista() const { return lista; }
    int Tope() const { return tope; }

    void PreparaAtaques();
    // The enemy's union and the threatened pieces, after PreparaAtaques;
    // once a node, whoever asks first.
    void PreparaRival();
    // After PreparaAtaques: the squares the pawns of color attack; after
    // PreparaRival as well: every square the enemy attacks.
    u64 AtaquesPeon(int color) const { return ataquesPeon[color]; }
    u64 AtacadasRival() const { return ataques[ColorJuegan ^ 1][0][0] | ataquesPeon[ColorJuegan ^ 1]; }

    // Pieces of color other than pawns that attack casilla, given the
    // square's diagonal and rook lines over the occupancy.
    u64 AtacantesSinPeones(int casilla, int color, u64 diagonales, u64 lineas) const;
    // Whether the word can be played here (the hash move's check).
    bool EsValida(CJugada jugada);
    // Chess960 castling on one side: every rule but the king's standing out
    // of check, which the callers test first. Needs PreparaRival.
    bool PuedeEnrocar960(int lado) const;

    // Pieces of color bearing on casilla, those lined up behind a first
    // attacker included; the value of the cheapest enemy attacker
    // (kSinAtacante when there is none); own count minus the enemy's. The
    // forms with the square's diagonal and rook lines over the occupancy
    // let one lookup serve several counts. After PreparaAtaques.
    int Atacantes(int casilla, int color) const;
    int MenorAtacante(int casilla) const;
    int CuentaAtacantes(int casilla, int color, u64 diagonales, u64 lineas) const;
    int MenorAtacante(int casilla, u64 diagonales, u64 lineas) const;
    int Balance(int casilla, u64 diagonales, u64 lineas) const;
    bool CapturaBuena(CJugada* jugada);
    bool EsSegura(CJugada jugada);

    int TipoEn(int sq) const;
    int ColorEn(int sq) const;

protected:
    // [colour][kind][n]: the side to move's attack sets by kind, ending in 0,
    // and [s][0][0] their union (PreparaAtaques); [c][rey][0] the king's of
    // either colour; [o][0][0] the union of the enemy's non-pawn attacks
    // (PreparaRival). The enemy's lists by kind are not kept.
    u64 ataques[2][8][kMaxPorTipo + 1];
    u64 ocupadas[2];
    u64 piezas[8][2];
    // The board's own squares, read where a kind is wanted: the picker is
    // used only while the board stands at the position it was built on.
    const int* casillasTablero;
    u64 ataquesPeon[2];
    int posiciones[2][8][kMaxPorTipo + 1];  // the squares of the lists of ataques
    u64 amenazadas;  // own pieces under threat (PreparaRival)
    u64 lineasTorre;
    u64 lineasAlfil;
    ModoPicker modo;
    EtapaPicker etapa;
    CJugada jugadaHash;
    CJugada killer1, killer2;
    // The words in lista[indice, tope) are still to go out, lista[tope] is 0.
    int tope;
    int indice;
    int ColorJuegan;
    int enroques;
    int en_pasant;
    bool ajedrez960;
    int torresEnroque[2];  // the side to move's castling rooks, by side (board/enroque.h)
    int PosReyes[2];
    int numDamas[2], numTorres[2], numCaballos[2], numAlfiles[2];  // the lists' lengths, side to move only
    CJugada lista[kMaxJugadas];
    // The hash move went out in its own stage, so its generated twin must not
    // go out again. A refused hash move removes nothing: its twin may be the
    // only way out of the position.
    bool hashEntregada;
    bool rivalListo;  // PreparaRival has run since PreparaAtaques

    // The steps of the stages.
    void Selecciona();
    void QuitaHash();
    void PreparaLoteCapturas();
    int GeneraCapturas();
    int GeneraTranquilas();
    int GeneraEnroques960(int n);

    void CalculaPeso(CJugada* lista, int tope);
    void CalculaPesoQ(CJugada* lista, int tope);
    // The rows of the weight table for a capture or promotion, and for a
    // quiet move (hash and killer matches are decided by CalculaPeso).
    int PesoCaptura(CJugada* jugada);
    int PesoTranquila(CJugada jugada);

    // The squares from which a piece of this kind of the side to move would
    // attack the enemy king: the words' jaque flag.
    u64 CasillasDeJaque(int kind) const;
    // Appends one word per square of destinos for the piece on desde; the
    // quiet version need not look for a victim.
    int Anota(int n, int desde, u64 destinos, int pieza, u64 jaques);
    int AnotaTranquilas(int n, int desde, u64 destinos, int pieza, u64 jaques);
    // Appends the four promotions from desde to hasta, queen first.
    int AnotaCoronas(int n, int desde, int hasta, int captura);
};

inline int CSort::TipoEn(int sq) const { return casillasTablero[sq] & 7; }

inline int CSort::ColorEn(int sq) const {
    const u64 b = u64(1) << sq;
    if (ocupadas[blanco] & b) return blanco;
    if (ocupadas[negro] & b) return negro;
    return sin_color;
}
