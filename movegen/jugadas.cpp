#include "movegen/jugadas.h"

#include "board/enroque.h"
#include "movegen/Sort.h"

void GeneraJugadas(const CDiagrama& d, CListaJugadas& lista) {
    CSort sort(d, modoBusqueda);
    int n = 0;
    for (CJugada w = sort.Siguiente(); w != 0; w = sort.Siguiente()) lista.jugadas[n++] = w.jugada;
    lista.n = n;
}

u32 BuscaJugada(const CDiagrama& d, const char* texto) {
    // The characters are not validated: a square outside the board simply
    // matches nothing. A text shorter than four characters names no move.
    for (int i = 0; i < 4; i++)
        if (texto[i] == 0) return 0;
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
    CListaJugadas lista;
    GeneraJugadas(d, lista);
    for (int i = 0; i < lista.n; i++) {
        CJugada w = lista.jugadas[i];
        const CDesglose& j = w.desglose;
        if (int(j.desde) != desde || int(j.hasta) != hasta) continue;
        if (corona != ninguna && int(j.corona) != corona) continue;
        // Only a position reached illegally lets a king be taken, and the
        // board refuses to make that move.
        if (j.captura == rey) continue;
        return w.jugada;
    }
    // A Chess960 castling may also be written as the king's move to where it
    // lands (e1g1), as in standard chess, when no move has those squares.
    for (int i = 0; i < lista.n && corona == ninguna; i++) {
        CJugada w = lista.jugadas[i];
        if (EsEnroque960(w) && int(w.desglose.desde) == desde && DestinoRey(d.ColorJuegan, LadoDe(w)) == hasta)
            return w.jugada;
    }
    return 0;
}

int MueveTexto(CDiagrama& d, const char* texto) {
    const u32 w = BuscaJugada(d, texto);
    if (!w || !d.EsLegal(int(w))) return -1;
    d.Mueve(CJugada(w));
    return 0;
}
