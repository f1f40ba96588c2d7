#!/usr/bin/env bash
# Runs the answer-order tests many times over (default 200 rounds of every
# sequence on 1, 3 and 8 threads): the races they look for between the
# command loop and the search threads show only under repetition.
#
#   scripts/answer-order.sh [ROUNDS] [BUILD_DIR]     (defaults: 200, build)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-200}
build=${2:-build}
[ -x "$build/protocol_tests" ] || { echo "answer-order.sh: no $build/protocol_tests; build the tests first" >&2; exit 2; }
VARNAK_ORDER_ROUNDS=$rounds "$build/protocol_tests" --gtest_filter='Order.*'
