// A perft that walks the tree along the node search's own path
// (search/Ajedrez.cpp, search/path.cpp), which the fast perft of
// movegen/perft.cpp leaves below its root: at every node the staged picker
// in the node search's mode, given a table's move and two killers, hands
// out the moves stage by stage; each is made with Mueve, refused when it
// leaves its own king attacked, and taken back with DesMueve and the state
// saved before the node's first move. On the way it checks what a count
// alone would miss: the key after every make against one computed from the
// squares, the piece-square sums likewise, the halfmove clock against the
// rule (0 after a capture or a pawn move, one more after any other), the
// whole board after every unmake against the board before, no word handed
// out twice, a valid table move handed out first, and the quiescence
// picker's list against the captures and promotions of the node's own.
//
// The table's move at a node is the last legal move of one kind (quiet,
// capture, promotion, en passant, castling, or none, in turn) made at the
// same ply: the node before it there is a cousin one or two moves away, so
// the word is often playable here and sometimes not, as a table's move
// from a transposition or a collision is. En passant is never taken from
// the table, so those nodes go the refused way. The killers are the first
// legal quiet moves of the ply's latest nodes, the last two that differ, as
// the search's cutoffs would leave them.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board/Diagrama.h"
#include "board/move.h"
#include "board/psq.h"
#include "board/zobrist.h"
#include "movegen/Sort.h"
#include "tests/movegen/sort_abierto.h"
#include "tests/board/campo_distinto.h"
#include "tests/board/texto.h"

// The board sums whatever the piece-square table holds, and outside the
// evaluation it holds zeros, which would hide a slip in the sums. Values of
// the test's own while it lives, zeros again after; boards must be read
// after it is built.
class CTablaDePrueba {
public:
    CTablaDePrueba() {
        u32 x = 2463534242u;
        for (auto& fase : tablaPosicional)
            for (auto& fila : fase)
                for (s8& v : fila) {
                    x ^= x << 13;
                    x ^= x >> 17;
                    x ^= x << 5;
                    v = s8(int(x % 101) - 50);
                    if (v == 0) v = 51;
                }
    }
    ~CTablaDePrueba() { memset(tablaPosicional, 0, sizeof tablaPosicional); }
};

// The kinds of move a node's table move is drawn from, in turn.
enum TipoHint { hintNinguna, hintTranquila, hintCaptura, hintCorona, hintAlPaso, hintEnroque, kTiposHint };

inline int TipoDeJugada(CJugada w) {
    const CDesglose& j = w.desglose;
    if (j.pieza == rey && (j.alpaso || std::abs(int(j.hasta) - int(j.desde)) == 2)) return hintEnroque;
    if (j.alpaso) return hintAlPaso;
    if (j.corona) return hintCorona;
    if (j.captura) return hintCaptura;
    return hintTranquila;
}

// What the walk went through, so that a test can tell its paths were taken.
struct CCoberturaBusqueda {
    u64 nodos = 0;                       // nodes whose moves were picked
    u64 hashEntregadas[kTiposHint] = {};  // table moves handed out first, by kind
    u64 hashRechazadas[kTiposHint] = {};  // table moves the picker refused, by kind
    u64 ilegales = 0;                    // moves made and taken back for the legality test
    u64 clavesFrescas = 0;               // keys computed from scratch
};

class CPerftBusqueda {
public:
    // Leaves below the board's position, profundidad plies deep. The board
    // is left as it was; fallo names the first fault seen, empty if none.
    u64 Cuenta(CDiagrama& d, int profundidad) {
        d_ = &d;
        fallo.clear();
        memset(ultimas_, 0, sizeof ultimas_);
        memset(killers_, 0, sizeof killers_);
        memset(visitas_, 0, sizeof visitas_);
        d.Clave();
        CDiagrama antes;
        memcpy(static_cast<void*>(&antes), &d, sizeof d);
        const u64 total = profundidad == 0 ? 1 : Nodo(profundidad, 0);
        if (fallo.empty()) {
            const std::string campo = CampoDistinto(d, antes);
            if (!campo.empty()) fallo = "board after the walk differs in " + campo;
        }
        return total;
    }

    // The key from scratch once every so many leaves (1: at every one);
    // interior nodes' keys are always checked.
    int muestraHojas = 1;
    std::string fallo;
    CCoberturaBusqueda cobertura;

private:
    static const int kMaxPly = 32;
    // What names a move in its position: squares, promotion, en-passant
    // flag, captured kind; not the check flag or the weight.
    static const u32 kMascaraIdentidad =
        kMascaraDesde | kMascaraHasta | kMascaraCorona | kMascaraAlPaso | kMascaraCaptura;

    CDiagrama* d_ = nullptr;
    u32 ultimas_[kMaxPly][kTiposHint];
    u32 killers_[kMaxPly][2];
    u64 visitas_[kMaxPly];
    u32 camino_[kMaxPly];
    // Built once: a board's constructor reads the start position.
    CDiagrama antes_[kMaxPly];
    u64 hojas_ = 0;

    void Falla(int ply, const std::string& que) {
        if (!fallo.empty()) return;
        fallo = que + (ply == 0 ? " at the walk's start" : " after");
        for (int i = 0; i < ply; i++) fallo += " " + Texto(camino_[i]);
        char fen[kLargoFen];
        fallo += " (the board now: ";
        fallo += d_->EscribeFen(fen);
        fallo += ")";
    }

    void CompruebaFresca(int ply) {
        const CDiagrama& d = *d_;
        u64 k = ClaveTurno(d.ColorJuegan);
        int apertura = 0, final = 0;
        for (int s = 0; s < 64; s++) {
            const int code = d.casillas[s];
            if (!code) continue;
            const int color = code / 8, kind = code & 7;
            k ^= ClavePieza(s, kind, color);
            apertura += tablaPosicional[0][color * 7 + kind][s];
            final += tablaPosicional[1][color * 7 + kind][s];
        }
        cobertura.clavesFrescas++;
        if (k != d.ClavePiezas()) Falla(ply, "key unlike the one from scratch");
        if (s16(apertura) != d.pstApertura || s16(final) != d.pstFinal)
            Falla(ply, "piece-square sums unlike the ones from scratch");
    }

    // Made from the board before; every word is made through here.
    void Haz(CJugada w, const CDiagrama& antes, int ply) {
        d_->Mueve(int(w.jugada));
        const int reloj = w.desglose.pieza == peon || w.desglose.captura != ninguna ? 0 : antes.Reloj50() + 1;
        if (d_->Reloj50() != reloj)
            Falla(ply, "the halfmove clock after " + Texto(w) + " is " + std::to_string(d_->Reloj50()) + ", not " +
                           std::to_string(reloj));
    }

    void Deshaz(u32 w, const CEstadoPrevio& estado, const CDiagrama& antes, int ply) {
        d_->DesMueve(CJugada(w), estado);
        const std::string campo = CampoDistinto(*d_, antes);
        if (!campo.empty()) Falla(ply, "unmaking " + Texto(w) + " left " + campo);
    }

    u64 Nodo(int profundidad, int ply) {
        CDiagrama& d = *d_;
        cobertura.nodos++;
        const int lado = d.ColorJuegan;
        // What the search's path keeps when it enters a node, and the board
        // every unmake must give back.
        const CEstadoPrevio estado = d.Estado();
        CDiagrama& antes = antes_[ply];
        memcpy(static_cast<void*>(&antes), &d, sizeof d);

        const int tipoHash = int(visitas_[ply]++ % kTiposHint);
        const u32 hash = tipoHash == hintNinguna ? 0 : ultimas_[ply][tipoHash];
        CSortAbierto picker(d, modoBusqueda, hash, killers_[ply][0], killers_[ply][1]);

        u32 dadas[kMaxJugadas], tacticas[kMaxJugadas];
        int n = 0, nt = 0;
        u64 total = 0;
        bool primeraTranquila = true;
        for (CJugada m; (m = picker.Siguiente()).jugada != 0;) {
            if (n == kMaxJugadas) {
                Falla(ply, "more words than a list holds");
                break;
            }
            dadas[n++] = m.jugada;
            if (n == 1 && picker.hashEntregada && (m.jugada & kMascaraJugada) != (hash & kMascaraJugada))
                Falla(ply, "the table's move " + Texto(hash) + " was taken but " + Texto(m) + " came first");
            // No legal position lets a king be taken.
            if (m.desglose.captura == rey) {
                Falla(ply, "a word that takes the king: " + Texto(m));
                continue;
            }
            Haz(m, antes, ply);
            if (d.Atacada(d.PosReyes[lado], lado)) {
                cobertura.ilegales++;
                Deshaz(m.jugada, estado, antes, ply);
                continue;
            }
            camino_[ply] = m.jugada;
            if (m.desglose.captura || m.desglose.corona) tacticas[nt++] = m.jugada & kMascaraIdentidad;
            if (profundidad > 1 || ++hojas_ % u64(muestraHojas) == 0) CompruebaFresca(ply + 1);
            total += profundidad == 1 ? 1 : Nodo(profundidad - 1, ply + 1);
            Deshaz(m.jugada, estado, antes, ply);

            // Hints for the next node at this ply.
            const int tipo = TipoDeJugada(m);
            ultimas_[ply][tipo] = m.jugada;
            const u32 quieta = m.jugada & kMascaraJugada;
            if (tipo == hintTranquila && primeraTranquila && quieta != killers_[ply][0] && quieta != killers_[ply][1]) {
                primeraTranquila = false;
                killers_[ply][1] = killers_[ply][0];
                killers_[ply][0] = quieta;
            }
        }
        if (hash != 0) (picker.hashEntregada ? cobertura.hashEntregadas : cobertura.hashRechazadas)[tipoHash]++;

        // Every word once.
        u32 nombres[kMaxJugadas];
        for (int i = 0; i < n; i++) nombres[i] = dadas[i] & kMascaraIdentidad;
        std::sort(nombres, nombres + n);
        const u32* doble = std::adjacent_find(nombres, nombres + n);
        if (doble != nombres + n) Falla(ply, "the picker handed out " + Texto(*doble) + " twice");

        // The quiescence search's picker, its words made and tested as
        // there: the node's legal captures and promotions, each once,
        // whatever their weight.
        CSort q(d, modoQuiescencia);
        u32 deQ[kMaxJugadas];
        int nq = 0;
        for (CJugada m; (m = q.SiguienteQ()).jugada != 0 && nq < kMaxJugadas;) {
            if (m.desglose.captura == rey) {
                Falla(ply, "a word that takes the king: " + Texto(m));
                continue;
            }
            Haz(m, antes, ply);
            const bool legal = !d.Atacada(d.PosReyes[lado], lado);
            Deshaz(m.jugada, estado, antes, ply);
            if (legal) deQ[nq++] = m.jugada & kMascaraIdentidad;
        }
        std::sort(deQ, deQ + nq);
        std::sort(tacticas, tacticas + nt);
        if (nq != nt || !std::equal(deQ, deQ + nq, tacticas))
            Falla(ply, "the quiescence picker's " + std::to_string(nq) + " legal words are not the node's " +
                           std::to_string(nt) + " legal captures and promotions");
        return total;
    }
};
