#!/usr/bin/env bash
# Builds and runs every test: a normal (Release) build, an AddressSanitizer +
# UndefinedBehaviorSanitizer build, and a ThreadSanitizer build. The slow
# suite (deep perft counts, real-clock games and the like) runs in the normal
# build only; the ThreadSanitizer build runs what involves threads: the
# search suite, the command loop's stress test and its answer-order tests,
# and the endgame tables probed from many threads.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)

# The tests are asked for, not left to whether GoogleTest happens to be
# found: without it configure stops and names the package to install.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVARNAK_TESTS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" -E '^ClockGames\.'
# The games on real clocks make the machine busy on purpose, to a measured
# degree: they run alone, so that no other test adds to it.
ctest --test-dir build --output-on-failure -R '^ClockGames\.'

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNAK_SANITIZE=ON -DVARNAK_TESTS=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L quick

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNAK_TSAN=ON -DVARNAK_TESTS=ON
cmake --build build-tsan -j "$jobs" --target search_tests protocol_tests syzygy_tests varnak
build-tsan/search_tests
build-tsan/syzygy_tests --gtest_filter='Threads.*'
build-tsan/protocol_tests --gtest_filter='Stress.*:Order.*'
