// The board's own move list and move input by coordinate text.
#include "board/Diagrama.h"
#include "movegen/Sort.h"

void CDiagrama::GeneraJugadas() {
    numJugadas = 0;
    jugadaHash = 0;
    killer1 = 0;
    killer2 = 0;
    CSort sort(this, 0);
    int n = 0;
    for (CJugada w = sort.Siguiente(); w != 0; w = sort.Siguiente()) jugadas[n++] = int(w.jugada);
    numJugadas = n;
}

int CDiagrama::MueveTexto(const char* texto) {
    // The characters are not validated: a square outside the board simply
    // matches nothing. A text shorter than four characters names no move.
    for (int i = 0; i < 4; i++)
        if (texto[i] == 0) return -1;
    const int desde = (texto[0] - 'a') + 8 * (texto[1] - '1');
    const int hasta = (texto[2] - 'a') + 8 * (texto[3] - '1');
    int corona = ninguna;
    switch (texto[4]) {
    case 'n': corona = caballo; break;
    case 'b': corona = alfil; break;
    case 'r': corona = torre; break;
    case 'q': corona = dama; break;
    default: break;
    }
    for (int i = 0; i < numJugadas; i++) {
        CJugada w = u32(jugadas[i]);
        const CDesglose& j = w.desglose;
        if (int(j.desde) != desde || int(j.hasta) != hasta) continue;
        if (corona != ninguna && int(j.corona) != corona) continue;
        // Only a position reached illegally lets a king be taken, and the
        // board refuses to make that move.
        if (j.captura == rey) continue;
        Mueve(w);
        GeneraJugadas();
        return 0;
    }
    return -1;
}
