#!/usr/bin/env bash
# Builds and runs every test twice: a normal (Release) build, then an
# AddressSanitizer + UndefinedBehaviorSanitizer build. The slow suite (deep
# perft counts and the like) runs in the normal build only.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNAK_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L quick
