// The perft leaf count from attack sets, pins and bit counts (standard
// chess): one copy per way of counting bits (board/popcnt.h), each handing
// the positions it cannot count to CuentaLegalesConLista.
#pragma once
#include "board/Diagrama.h"
#include "board/popcnt.h"

namespace sinPopcnt {
int CuentaPorBits(CDiagrama& d);
}
namespace conPopcnt {
int CuentaPorBits(CDiagrama& d);
}
