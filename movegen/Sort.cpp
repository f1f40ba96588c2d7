// Sort.cpp holds CSort's construction, the two pickers, the whole list for
// the counters, the selection step, the removal of the hash move's twin and
// the weighting loops. The capacity
// assertions stay on in every build: a failed one names this file.
#undef NDEBUG
#include "movegen/Sort.h"

#include <cassert>

CSort::CSort(const CDiagrama& diagrama, ModoPicker modo, CJugada hash, CJugada killer1, CJugada killer2) {
    ocupadas[blanco] = diagrama.ocupadas[blanco];
    ocupadas[negro] = diagrama.ocupadas[negro];
    casillasTablero = diagrama.casillas;
    for (int c = 0; c < 2; c++) {
        piezas[ninguna][c] = 0;
        for (int k = peon; k <= rey; k++) piezas[k][c] = diagrama.piezas[k][c];
        piezas[7][c] = 0;
    }
    ColorJuegan = diagrama.ColorJuegan;
    enroques = diagrama.enroques;
    en_pasant = diagrama.en_pasant;
    ajedrez960 = diagrama.ajedrez960;
    torresEnroque[ladoLargo] = diagrama.TorreEnroque(ColorJuegan, ladoLargo);
    torresEnroque[ladoCorto] = diagrama.TorreEnroque(ColorJuegan, ladoCorto);
    amenazadas = 0;
    rivalListo = false;
    this->modo = modo;
    hashEntregada = false;
    if (modo == modoBusqueda) {
        jugadaHash = hash;
        this->killer1 = killer1;
        this->killer2 = killer2;
    } else {
        jugadaHash = 0;
        this->killer1 = 0;
        this->killer2 = 0;
    }
    indice = 0;
    tope = 0;
    if (modo == modoBusqueda) {
        // Nothing is generated before the hash move has been tried.
        etapa = etapaHash;
        return;
    }
    PreparaLoteCapturas();
    CalculaPesoQ(lista + indice, tope - indice);
    etapa = etapaBuenas;
}

// Both pickers start from the same batch: attack information, the captures
// and promotions from indice on, the hash move's twin taken out.
void CSort::PreparaLoteCapturas() {
    PreparaAtaques();
    lista[indice] = 0;
    tope = GeneraCapturas();
    lista[tope] = 0;
    QuitaHash();
}

void CSort::GeneraTodas() {
    assert(modo == modoBusqueda && etapa == etapaHash && indice == 0 && tope == 0);
    PreparaAtaques();
    tope = GeneraCapturas();
    GeneraTranquilas();
    lista[tope] = 0;
    // Nothing is handed out from here: the stages are over.
    etapa = etapaResto;
    indice = tope;
}

void CSort::Selecciona() {
    // Only the first six picks are sorted; later moves leave in list order,
    // which saves the scan where cutoffs have become unlikely.
    if (indice > 5 || indice >= tope) return;
    int mejor = indice;
    u32 pesoMejor = PesoDe(lista[indice]);
    for (int i = indice + 1; i < tope; i++) {
        if (PesoDe(lista[i]) > pesoMejor) {
            mejor = i;
            pesoMejor = PesoDe(lista[i]);
        }
    }
    if (mejor != indice) {
        CJugada w = lista[mejor];
        lista[mejor] = lista[indice];
        lista[indice] = w;
    }
}

void CSort::QuitaHash() {
    if (jugadaHash == 0 || !hashEntregada || indice >= tope) return;
    // Squares and promotion kind name the move in this position; the other
    // fields follow from the board. Promotions on the same squares are other
    // moves and stay.
    u32 buscada = jugadaHash.jugada & kNombreJugada;
    for (int p = indice; p < tope; p++) {
        if ((lista[p].jugada & kNombreJugada) == buscada) {
            for (int i = p; i + 1 < tope; i++) lista[i] = lista[i + 1];
            tope--;
            lista[tope] = 0;
            return;
        }
    }
}

CJugada CSort::Siguiente() {
    switch (etapa) {
    case etapaHash:
        etapa = etapaCapturas;
        if (EsValida(jugadaHash)) {
            hashEntregada = true;
            lista[indice] = ConPeso(jugadaHash, kPesoHash);
            return lista[indice++];
        }
        // Refused: the captures are generated in this same call.
        [[fallthrough]];
    case etapaCapturas:
        PreparaLoteCapturas();
        CalculaPeso(lista + indice, tope - indice);
        etapa = etapaBuenas;
        // The capture stage ends with a selection and the threshold test,
        // which are the next stage's first steps: a second selection finds
        // the same word.
        [[fallthrough]];
    case etapaBuenas: {
        Selecciona();
        if (indice < tope && PesoDe(lista[indice]) > kUmbralCapturasBuenas) return lista[indice++];
        // The good captures are used up: the quiet moves join the rest. The
        // captures still waiting were weighed in the capture stage and would
        // get the same weights again (nothing they depend on has changed),
        // and the hash move's twin, if it was a capture, is gone already, so
        // only the new words need weighing.
        const int primeraTranquila = tope;
        GeneraTranquilas();
        lista[tope] = 0;
        QuitaHash();
        CalculaPeso(lista + primeraTranquila, tope - primeraTranquila);
        etapa = etapaResto;
    }
        [[fallthrough]];
    case etapaResto:
        if (indice >= tope) {
            lista[indice] = 0;
            return 0;
        }
        Selecciona();
        return lista[indice++];
    default:
        lista[indice] = 0;
        return 0;
    }
}

CJugada CSort::SiguienteQ() {
    Selecciona();
    if (indice < tope) return lista[indice++];
    lista[indice] = 0;
    return 0;
}

void CSort::CalculaPeso(CJugada* lista, int tope) {
    assert(tope < kMaxJugadas);
    const u32 hash = jugadaHash.jugada & kMascaraJugada;
    const u32 k1 = killer1.jugada & kMascaraJugada;
    const u32 k2 = killer2.jugada & kMascaraJugada;
    for (int i = 0; i < tope; i++) {
        u32 m = lista[i].jugada & kMascaraJugada;
        int peso;
        if (m == hash)
            peso = kPesoHash;
        else if (m == k1 || m == k2)
            peso = kPesoKiller;
        else if (lista[i].desglose.captura + lista[i].desglose.corona != 0)
            peso = PesoCaptura(&lista[i]);
        else
            peso = PesoTranquila(lista[i]);
        lista[i] = ConPeso(m, peso);
    }
}

void CSort::CalculaPesoQ(CJugada* lista, int tope) {
    assert(tope < kMaxJugadas);
    for (int i = 0; i < tope; i++) lista[i] = ConPeso(lista[i], PesoCaptura(&lista[i]));
}
