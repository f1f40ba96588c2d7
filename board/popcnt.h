// Code that counts bits at every node is compiled once per way of counting:
// with the popcount instruction, or with shifts and masks. Each copy lives
// in a namespace named after how its file was compiled, so that the two
// never meet at link time. The portable x86 build has both and takes, when
// the program is loaded, the copy the processor can run; a build whose
// instruction level has popcount, a sanitizer build and a build for another
// processor have only the one their flags give (cmake/BuildSettings.cmake).
#pragma once

#if defined(__POPCNT__)
#define VARIANTE_POPCNT conPopcnt
#else
#define VARIANTE_POPCNT sinPopcnt
#endif

#ifdef VARNAK_POPCNT_AT_LOAD
// The body of an ifunc resolver: it runs while the program is being loaded,
// before any constructor, so it starts the processor model itself, and the
// processor's own feature bits (cpuid) decide, never the build machine.
template <typename F>
F EligePorPopcnt(F conInstruccion, F sinInstruccion) {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") ? conInstruccion : sinInstruccion;
}
#endif
