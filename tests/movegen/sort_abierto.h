// The picker with its steps and state open, for the tests of those steps:
// the engine reaches CSort only through its public methods.
#pragma once
#include "movegen/Sort.h"

class CSortAbierto : public CSort {
public:
    using CSort::CSort;

    using CSort::ataques;
    using CSort::amenazadas;
    using CSort::etapa;
    using CSort::hashEntregada;
    using CSort::indice;
    using CSort::jugadaHash;
    using CSort::killer1;
    using CSort::lista;
    using CSort::numCaballos;
    using CSort::PosReyes;
    using CSort::posiciones;
    using CSort::tope;

    using CSort::CalculaPeso;
    using CSort::CalculaPesoQ;
    using CSort::GeneraCapturas;
    using CSort::GeneraTranquilas;
    using CSort::QuitaHash;
    using CSort::Selecciona;
};
