#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch twice (plain, and with
# the address and undefined-behaviour sanitizers), checks the sources' layout and
# clang-tidy, runs the short fuzz runs and every test. Ends with ctest's summary
# line of the plain build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=${JOBS:-$(nproc)} # JOBS=4 ./scripts/test.sh to share the machine

rm -rf build build-asan build-fuzz
cmake --preset default
cmake --build --preset default -j "$jobs"
JOBS=$jobs ./scripts/lint.sh # the layout and clang-tidy over the plain build's sources

cmake --preset asan
cmake --build --preset asan -j "$jobs"

./scripts/fuzz.sh short

echo "== tests with sanitizers (build-asan) =="
ctest --preset asan -j "$jobs"
echo "== tests (build) =="
ctest --preset default -j "$jobs"
