# Release settings: whole-program optimisation, the instruction level and the
# profile-guided stages. Sanitizer and fuzz builds keep the plain flags: LTO
# hides the very frames their reports need, and their speed does not matter.

include(CheckCXXCompilerFlag)
include(CheckIPOSupported)

option(VARNAK_LTO "Whole-program optimisation (LTO) in Release builds, where the compiler has it" ON)
set(VARNAK_ARCH "x86-64" CACHE STRING
    "Instruction level: x86-64 (runs on every x86-64 machine), x86-64-v3 (Haswell and later) or native (this machine only)")
set_property(CACHE VARNAK_ARCH PROPERTY STRINGS x86-64 x86-64-v3 native)
set(VARNAK_PGO "OFF" CACHE STRING
    "Profile-guided stage: OFF, GENERATE (instrumented build) or USE (rebuild from the profile); scripts/pgo-build.sh runs both")
set_property(CACHE VARNAK_PGO PROPERTY STRINGS OFF GENERATE USE)
set(VARNAK_PGO_DIR "${CMAKE_BINARY_DIR}/pgo" CACHE PATH "Where the instrumented engine writes its profile")

set(VARNAK_PLAIN_BUILD OFF)
if(VARNAK_SANITIZE OR VARNAK_TSAN OR VARNAK_LIBFUZZER)
  set(VARNAK_PLAIN_BUILD ON)
endif()

# --- Instruction level ---------------------------------------------------
# The default names the baseline every x86-64 processor has, so a binary built
# by the README's command runs anywhere; on other processors it adds nothing.
if(NOT VARNAK_ARCH MATCHES "^(x86-64|x86-64-v3|native)$")
  message(FATAL_ERROR "VARNAK_ARCH is '${VARNAK_ARCH}'; choose x86-64, x86-64-v3 or native")
endif()
set(VARNAK_ARCH_USED "compiler default")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" OR NOT VARNAK_ARCH STREQUAL "x86-64")
  check_cxx_compiler_flag("-march=${VARNAK_ARCH}" VARNAK_HAS_MARCH_${VARNAK_ARCH})
  if(NOT VARNAK_HAS_MARCH_${VARNAK_ARCH})
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} does not know -march=${VARNAK_ARCH}")
  endif()
  add_compile_options("-march=${VARNAK_ARCH}")
  set(VARNAK_ARCH_USED "${VARNAK_ARCH}")
endif()

# --- Popcount chosen at load time ------------------------------------------
# The x86-64 baseline has no popcount instruction, and the evaluation counts
# bits at every node: the portable build compiles its bit-counting terms a
# second time with the instruction and takes, when the program is loaded,
# the copy the processor can run (eval/variante.h). Not in the sanitizer and
# fuzz builds: the choice runs before a sanitizer has started.
set(VARNAK_POPCNT_AT_LOAD OFF)
if(VARNAK_ARCH STREQUAL "x86-64" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i.86)$"
   AND NOT VARNAK_PLAIN_BUILD)
  check_cxx_compiler_flag(-mpopcnt VARNAK_HAS_MPOPCNT)
  if(VARNAK_HAS_MPOPCNT)
    set(VARNAK_POPCNT_AT_LOAD ON)
  endif()
endif()

# Compiles the given sources of lib a second time with -mpopcnt into lib,
# when the build chooses at load time; with no sources, only tells lib and
# whatever links it that the choice is made.
function(varnak_popcnt_copy lib)
  if(NOT VARNAK_POPCNT_AT_LOAD)
    return()
  endif()
  target_compile_definitions(${lib} PUBLIC VARNAK_POPCNT_AT_LOAD)
  if(ARGN)
    add_library(${lib}_popcnt OBJECT ${ARGN})
    target_compile_options(${lib}_popcnt PRIVATE -mpopcnt)
    target_compile_definitions(${lib}_popcnt PRIVATE VARNAK_POPCNT_AT_LOAD)
    target_sources(${lib} PRIVATE $<TARGET_OBJECTS:${lib}_popcnt>)
  endif()
endfunction()

# --- Whole-program optimisation ---------------------------------------
set(VARNAK_LTO_USED OFF)
if(VARNAK_LTO AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT VARNAK_PLAIN_BUILD)
  check_ipo_supported(RESULT VARNAK_IPO_OK OUTPUT VARNAK_IPO_WHY LANGUAGES CXX)
  if(VARNAK_IPO_OK)
    # Every target made after this point, engine libraries and test suites alike:
    # LTO objects link only through an LTO link.
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    set(VARNAK_LTO_USED ON)
  else()
    message(STATUS "LTO not available, building without it: ${VARNAK_IPO_WHY}")
  endif()
endif()

# --- Hardening ---------------------------------------------------------
# The hardening flags Debian builds its packages with (dpkg-buildflags with
# hardening=+all): a canary on the stack of every function with an array,
# checked string and memory functions, format strings that cannot be an
# attack, and a relocation table bound at load and then read-only;
# position-independent code is the compilers' own default there. None of
# them measurably slows the search (the README gives the figures). Not in
# the sanitizer and fuzz builds, whose own checks cover more.
option(VARNAK_HARDENING "Debian's hardening flags: stack protector, fortify, format security, relro, bindnow" ON)
set(VARNAK_HARDENING_TEXT "off")
if(VARNAK_HARDENING AND NOT VARNAK_PLAIN_BUILD)
  check_cxx_compiler_flag(-fstack-protector-strong VARNAK_HAS_STACK_PROTECTOR)
  if(VARNAK_HAS_STACK_PROTECTOR)
    add_compile_options(-fstack-protector-strong)
  endif()
  add_compile_options(-Wformat -Werror=format-security)
  # The checked functions need an optimising build; a toolchain that defines
  # the macro itself (Ubuntu's, at its own level) keeps its own.
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS "-O2")
    check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE
#error defined already
#endif
int main() { return 0; }" VARNAK_FORTIFY_NOT_PREDEFINED)
    unset(CMAKE_REQUIRED_FLAGS)
    if(VARNAK_FORTIFY_NOT_PREDEFINED)
      add_compile_definitions(_FORTIFY_SOURCE=2)
    endif()
  endif()
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_link_options(-Wl,-z,relro -Wl,-z,now)
  endif()
  set(VARNAK_HARDENING_TEXT "on")
endif()

# --- Profile-guided optimisation ---------------------------------------
# Both stages must run in the same build folder: GCC finds each object's
# profile by the object's path.
if(NOT VARNAK_PGO MATCHES "^(OFF|GENERATE|USE)$")
  message(FATAL_ERROR "VARNAK_PGO is '${VARNAK_PGO}'; choose OFF, GENERATE or USE")
endif()
if(NOT VARNAK_PGO STREQUAL "OFF" AND VARNAK_PLAIN_BUILD)
  message(FATAL_ERROR "VARNAK_PGO does not go with the sanitizer or fuzz builds")
endif()
set(VARNAK_CLANG_PROFILE "${VARNAK_PGO_DIR}/varnak.profdata")
if(VARNAK_PGO STREQUAL "GENERATE")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options("-fprofile-generate=${VARNAK_PGO_DIR}")
    add_link_options("-fprofile-generate=${VARNAK_PGO_DIR}")
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("-fprofile-instr-generate=${VARNAK_PGO_DIR}/%p.profraw")
    add_link_options("-fprofile-instr-generate=${VARNAK_PGO_DIR}/%p.profraw")
  else()
    message(FATAL_ERROR "VARNAK_PGO needs GCC or Clang")
  endif()
elseif(VARNAK_PGO STREQUAL "USE")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The test suites were not part of the training: no profile for them is expected.
    add_compile_options("-fprofile-use=${VARNAK_PGO_DIR}" -Wno-missing-profile)
    add_link_options("-fprofile-use=${VARNAK_PGO_DIR}")
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    if(NOT EXISTS "${VARNAK_CLANG_PROFILE}")
      message(FATAL_ERROR "no merged profile at ${VARNAK_CLANG_PROFILE} (llvm-profdata merge)")
    endif()
    add_compile_options("-fprofile-instr-use=${VARNAK_CLANG_PROFILE}" -Wno-profile-instr-unprofiled)
    add_link_options("-fprofile-instr-use=${VARNAK_CLANG_PROFILE}")
  else()
    message(FATAL_ERROR "VARNAK_PGO needs GCC or Clang")
  endif()
endif()

# --- What the binary says about itself (varnak --version) ----------------
set(VARNAK_VERSION "0.9.7")
set(VARNAK_REVISION "180")
if(VARNAK_LTO_USED)
  set(VARNAK_LTO_TEXT "on")
else()
  set(VARNAK_LTO_TEXT "off")
endif()
if(VARNAK_PGO STREQUAL "GENERATE")
  set(VARNAK_PGO_TEXT "instrumented (writes a profile, slow)")
elseif(VARNAK_PGO STREQUAL "USE")
  set(VARNAK_PGO_TEXT "on")
else()
  set(VARNAK_PGO_TEXT "off")
endif()
set(VARNAK_SANITIZE_TEXT "off")
if(VARNAK_SANITIZE)
  set(VARNAK_SANITIZE_TEXT "address, undefined")
elseif(VARNAK_TSAN)
  set(VARNAK_SANITIZE_TEXT "thread")
endif()
# The compiler by its family and version, and by the command that ran it
# (make CC=clang builds with clang++).
get_filename_component(VARNAK_CXX_COMMAND "${CMAKE_CXX_COMPILER}" NAME)
configure_file("${CMAKE_CURRENT_LIST_DIR}/build_info.h.in" "${CMAKE_BINARY_DIR}/generated/build_info.h" @ONLY)
include_directories("${CMAKE_BINARY_DIR}/generated")

message(STATUS "Varnak build: ${CMAKE_BUILD_TYPE}, ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} (${VARNAK_CXX_COMMAND}), "
               "LTO ${VARNAK_LTO_TEXT}, PGO ${VARNAK_PGO_TEXT}, instruction level ${VARNAK_ARCH_USED}, "
               "hardening ${VARNAK_HARDENING_TEXT}")
