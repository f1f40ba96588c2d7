// The principal variation as text: move texts, each followed by one space.
#pragma once

// out := move + " " + rest, within PV_SIZE bytes. A variation too long for
// the buffer loses its last moves whole, so the text still ends in a space.
void JoinPv(char* out, const char* move, const char* rest);
