/*
 * Builds boards and move words from text for the board tests and checks boards against a recount
 * or against each other. A test environment first fills the piece-square table, which must happen
 * before a board is built, because boards carry sums taken from it. RandomGameUnwinds ties the
 * helpers together: it plays legal moves, runs the checks after each one and then takes the game
 * back. The checks return an AssertionResult that names the first mismatch, so the caller decides
 * whether to stop.
 */
#include "board_util.h"

#include <cstring>
#include <vector>

#include "board/bitboard.h"
#include "board/psq.h"
#include "campo_distinto.h"
#include "reference_movegen.h"

namespace {

// The board sums whatever the table holds. Values of the tests' own, none of
// them zero and none repeating a simple pattern, make every slip in the
// incremental sums show, where the evaluation's symmetrical tables would
// hide some of them.
class TablaDePrueba : public ::testing::Environment {
public:
    // The fixed seed gives the same table on every run. (x >> 16) % 100 - 50 lies in -50 to 49,
    // and a zero becomes 51, a value the formula cannot give. The first step yields 54236, so the
    // first entry is 36 - 50 = -14.
    void SetUp() override {
        u32 x = 12345;
        for (auto& fase : tablaPosicional)
            for (auto& fila : fase)
                for (s8& v : fila) {
                    x = x * 1103515245u + 12345u;
                    v = s8(int((x >> 16) % 100) - 50);
                    if (v == 0) v = 51;
                }
    }
};

::testing::Environment* const tablaDePrueba = ::testing::AddGlobalTestEnvironment(new TablaDePrueba);

}  // namespace

::testing::AssertionResult MismaPosicion(const CDiagrama& a, const CDiagrama& b) {
    const std::string campo = CampoDistinto(a, b);
    if (campo.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << campo;
}

::testing::AssertionResult Coherente(const CDiagrama& d) {
    auto fail = [] { return ::testing::AssertionFailure(); };
    int n[16] = {0};
    int apertura = 0, final = 0;
    for (int s = 0; s < 64; s++) {
        const int code = d.casillas[s];
        // A code is colour * 8 + kind with kinds 1 to 6, so 7, 8 and 15 name no piece. The test
        // comes before n[code]++ so that a bad code never indexes the array.
        if (code < 0 || code > 14 || (code & 7) == 7 || code == 8) return fail() << "bad code " << code << " on " << s;
        n[code]++;
        if (code) {
            // The table has seven rows per colour against eight codes, hence the conversion: code
            // 12 is row 7 + 4 = 11.
            apertura += tablaPosicional[0][(code / 8) * 7 + (code & 7)][s];
            final += tablaPosicional[1][(code / 8) * 7 + (code & 7)][s];
        }
        for (int c = 0; c < 2; c++)
            for (int k = 1; k <= 6; k++) {
                const bool set = (d.piezas[k][c] >> s) & 1;
                // This fails both ways, on a bit without its piece and on a piece without its bit.
                // On an empty square the code 0 matches no c * 8 + k, so all twelve sets must be
                // clear there.
                if (set != (code == c * 8 + k)) return fail() << "piezas[" << k << "][" << c << "] on " << s;
            }
    }
    for (int c = 0; c < 2; c++) {
        if (d.piezas[0][c] || d.piezas[7][c]) return fail() << "rows 0 and 7 of piezas must stay empty";
        u64 u = 0;
        for (int k = 1; k <= 6; k++) u |= d.piezas[k][c];
        if (u != d.ocupadas[c]) return fail() << "ocupadas[" << c << "]";
        if (d.casillas[d.PosReyes[c]] != c * 8 + rey) return fail() << "PosReyes[" << c << "]";
    }
    if (d.ocupadas[0] & d.ocupadas[1]) return fail() << "the occupancies overlap";
    for (int i = 0; i < 16; i++)
        if (n[i] != d.numPiezas[i] && i != 0) return fail() << "numPiezas[" << i << "] " << d.numPiezas[i] << " vs " << n[i];
    if (d.numPiezas[0] || d.numPiezas[7] || d.numPiezas[8] || d.numPiezas[15]) return fail() << "numPiezas 0, 7, 8, 15";
    u64 firma = 0;
    // Each code has four bits at 4 * code, so eight pieces of code 1 add 0x80. The lowest four
    // bits stay zero.
    for (int i = 1; i < 16; i++) firma |= u64(n[i]) << (4 * i);
    if (firma != d.firmaMaterial) return fail() << "firmaMaterial " << std::hex << d.firmaMaterial << " vs " << firma;
    // With entries of at most 51 in size, 64 squares sum to at most 3264, so the narrowing to s16
    // loses nothing.
    if (d.pstApertura != s16(apertura) || d.pstFinal != s16(final)) return fail() << "piece-square sums";
    if (d.ColorJuegan != blanco && d.ColorJuegan != negro) return fail() << "ColorJuegan";
    if (d.en_pasant < 0 || d.en_pasant > 63) return fail() << "en_pasant " << d.en_pasant;
    // Each colour has three bits, set as its rights go: 0 means every right is still there, 63
    // that none is.
    if (d.enroques < 0 || d.enroques > 63) return fail() << "enroques " << d.enroques;
    return ::testing::AssertionSuccess();
}

CDiagrama Tablero(const char* fen) {
    CDiagrama d;
    const char* why = nullptr;
    // EXPECT records a refused text but does not stop the test, so the caller still gets a board.
    EXPECT_EQ(d.LeeFen(fen, 0, &why), 1) << fen << ": " << (why ? why : "");
    return d;
}

CDiagrama Tablero960(const char* fen) {
    CDiagrama d;
    // The mode has to be set before LeeFen, which reads the castling letters by it: a right for a
    // rook on g1 is taken here but refused in standard chess.
    d.ajedrez960 = true;
    const char* why = nullptr;
    EXPECT_EQ(d.LeeFen(fen, 0, &why), 1) << fen << ": " << (why ? why : "");
    return d;
}

// "e4" gives 4 + 8 * 3 = 28. Just two characters are read, so the pointer may stand inside a
// longer move text.
int Casilla(const char* name) { return (name[0] - 'a') + 8 * (name[1] - '1'); }

u32 Jugada(const CDiagrama& d, const char* text) {
    const int f = Casilla(text), t = Casilla(text + 2);
    const int k = d.TipoEn(f);
    // A king onto its own rook: Chess960 castling.
    if (k == rey && d.casillas[t] == d.ColorJuegan * 8 + torre) return HazEnroque960(f, t);
    int captura = d.TipoEn(t), alpaso = 0, corona = 0;
    // A pawn that changes file onto an empty square can only be taking en passant. TipoEn(t) finds
    // nothing there, so the captured pawn is filled in by hand.
    if (k == peon && (f & 7) != (t & 7) && !d.casillas[t]) captura = peon, alpaso = 1;
    // In a four-character text, text[4] is the terminator and there is no promotion. The leading
    // space makes the position equal the piece kind, q giving 5; the letter must be one from the
    // list.
    if (text[4]) corona = int(strchr(" pnbrqk", text[4]) - " pnbrqk");
    return HazJugada(f, t, k, captura, corona, alpaso);
}

u64 ClaveFresca(const CDiagrama& d) {
    // Working on a copy leaves the key of d, which the caller compares with this one, untouched.
    CDiagrama copia = d;
    copia.DescartaClave();
    copia.Clave();
    return copia.ClavePiezas();
}

::testing::AssertionResult RandomGameUnwinds(const CDiagrama& start, std::mt19937& rng, int maxPlies,
                                             bool castleOften, int* castlings) {
    CDiagrama d = start;
    std::vector<u32> jugadas;
    std::vector<CEstadoPrevio> estados;
    for (int ply = 0; ply < maxPlies; ply++) {
        std::vector<u32> legales;
        for (u32 j : Pseudolegales(d))
            if (d.EsLegal(int(j))) legales.push_back(j);
        if (legales.empty()) break;
        u32 j = legales[rng() % legales.size()];
        // Each legal castling gets its own coin toss and a later one replaces an earlier one, so
        // with two available a toss succeeds three times in four.
        if (castleOften)
            for (u32 k : legales)
                if (CJugada(k).desglose.alpaso && CJugada(k).desglose.pieza == rey && rng() % 2) j = k;
        // The count is added to, not reset, so a caller can total several games; a null pointer
        // skips it.
        if (castlings) *castlings += CJugada(j).desglose.pieza == rey && CJugada(j).desglose.alpaso;
        jugadas.push_back(j);
        const CDiagrama antes = d;
        // The state must be taken before Mueve, since DesMueve needs it to restore what the move
        // word does not hold.
        const CEstadoPrevio estado = d.Estado();
        estados.push_back(estado);
        d.Mueve(j);
        const ::testing::AssertionResult ok = Coherente(d);
        if (!ok) return ::testing::AssertionFailure() << "after " << Texto(j) << ": " << ok.message();
        // Taken back with the state kept from before it, the move leaves
        // the whole board as it found it.
        CDiagrama deshecha = d;
        // Only the copy is unmade, so the game goes on from d with the move played.
        deshecha.DesMueve(CJugada(j), estado);
        const ::testing::AssertionResult igual = MismaPosicion(deshecha, antes);
        if (!igual) return ::testing::AssertionFailure() << "unmaking " << Texto(j) << " with its state: " << igual.message();
        if (d.ClavePiezas() != ClaveFresca(d)) return ::testing::AssertionFailure() << "stale key after " << Texto(j);
        CDiagrama leido;
        leido.ajedrez960 = d.ajedrez960;
        if (leido.LeeFen(Fen(d).c_str()) != 1) return ::testing::AssertionFailure() << "FEN not read back: " << Fen(d);
    }
    // The whole game taken back, each move with the state kept before it.
    while (!jugadas.empty()) {
        // Moves come back last first. Both vectors grow and shrink together, so the last state
        // always belongs to the last move.
        d.DesMueve(CJugada(jugadas.back()), estados.back());
        jugadas.pop_back();
        estados.pop_back();
    }
    return MismaPosicion(d, start);
}
