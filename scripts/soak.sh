#!/usr/bin/env bash
# A long random-input soak of the windows (offscreen), with the sanitizers.
#   scripts/soak.sh [events] [seed]   default 50000 events and a random seed
# SOAK_SECONDS bounds the run (default 3600 s); SOAK_BUILD=build runs the plain build
# instead of build-asan. A failure names the seed and the events before it; run again
# with that seed to repeat it.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-50000}
seed=${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
tree=${SOAK_BUILD:-build-asan}
if [ "$tree" = build-asan ]; then
  cmake --preset asan >/dev/null
else
  cmake --preset default -B "$tree" >/dev/null
fi
cmake --build "$tree" -j "${JOBS:-$(nproc)}" --target test_shell
echo "== soak: $events events, seed $seed =="
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
VEM_SOAK_EVENTS="$events" VEM_SOAK_SEED="$seed" VEM_SOAK_SECONDS="${SOAK_SECONDS:-3600}" \
  "$tree/bin/test_shell" --gtest_filter='Soak.*'
