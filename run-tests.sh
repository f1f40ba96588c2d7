#!/usr/bin/env bash
# Builds and runs every test: a normal (Release) build, an AddressSanitizer +
# UndefinedBehaviorSanitizer build, and a ThreadSanitizer build. The slow
# suite (deep perft counts, real-clock games and the like) runs in the normal
# build only; the ThreadSanitizer build runs what involves threads: the
# search suite, the command loop's stress test and its answer-order tests,
# and the endgame tables probed from many threads.
#
# A stage that fails does not keep the later ones from running: the run ends
# by naming the stages that failed, and exits with 1 if any did.
set -uo pipefail
cd "$(dirname "$0")"
# The processors this process may run on (nproc honours a cpuset or taskset).
jobs=$(nproc)

# Within a stage each step needs the one before it.
normal() {
  cmake --build build -j "$jobs" &&
    ctest --test-dir build --output-on-failure -j "$jobs" -E '^ClockGames\.'
}

# The games on real clocks make the machine busy on purpose, to a measured
# degree: they run alone, so that no other test adds to it. Without the
# normal build there is no such test, and that fails too.
clock_games() {
  ctest --test-dir build --output-on-failure --no-tests=error -R '^ClockGames\.'
}

asan() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNAK_SANITIZE=ON -DVARNAK_TESTS=ON &&
    cmake --build build-asan -j "$jobs" &&
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -L quick
}

tsan() {
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNAK_TSAN=ON -DVARNAK_TESTS=ON &&
    cmake --build build-tsan -j "$jobs" --target search_tests protocol_tests syzygy_tests varnak &&
    build-tsan/search_tests &&
    build-tsan/syzygy_tests --gtest_filter='Threads.*' &&
    build-tsan/protocol_tests --gtest_filter='Stress.*:Order.*'
}

# The tests are asked for, not left to whether GoogleTest happens to be
# found: without it configure stops here and names the package to install,
# and no stage could run.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVARNAK_TESTS=ON || exit 1

failed=()
for stage in normal clock_games asan tsan; do
  echo "== run-tests: $stage"
  "$stage" || failed+=("$stage")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-tests: FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "run-tests: every stage passed (normal, clock games, ASan+UBSan, TSan)"
