#!/usr/bin/env bash
# Runs seeded random command streams against the engine (the test
# Stress.RandomInterleavings, which the suite runs with 400 streams): half
# at Threads 1, half at Threads 4, written in random chunks with random
# pauses, each checked for hangs, one legal answer per "go" and every
# "readyok" in its place. Prints the figures: streams, hangs, faults, time.
#
#   scripts/interleavings.sh [STREAMS] [JOBS] [ENGINE] [FIRST_SEED]
#       defaults: 10000 streams, 4 engines at once, this build's engine
#       (build/varnak), seed 1; BUILD_DIR=dir for another build's test binary.
#
# A failing stream is printed with its seed; run it alone with
#   scripts/interleavings.sh 1 1 "" SEED
set -euo pipefail
cd "$(dirname "$0")/.."
streams=${1:-10000}
jobs=${2:-4}
engine=${3:-}
seed=${4:-1}
build=${BUILD_DIR:-build}
[ -x "$build/protocol_tests" ] || { echo "interleavings.sh: no $build/protocol_tests; build the tests first" >&2; exit 2; }
VARNAK_STREAMS=$streams VARNAK_STREAM_JOBS=$jobs VARNAK_STREAM_SEED=$seed VARNAK_ENGINE=$engine \
    "$build/protocol_tests" --gtest_filter='Stress.RandomInterleavings'
