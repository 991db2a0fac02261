#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each of them.
#   scripts/fuzz.sh short        a short run of every target (part of the test command)
#   scripts/fuzz.sh long [secs]  a long run of every target (default 600 s each)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-short}
case "$mode" in
  short) seconds=${FUZZ_SECONDS:-8} ;;
  long) seconds=${2:-600} ;;
  *) echo "usage: $0 short|long [seconds]" >&2; exit 2 ;;
esac
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-$(nproc)}" --target fuzzers
shopt -s nullglob
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  echo "== fuzzing $name for ${seconds}s =="
  log=build-fuzz/fuzz-$name.log
  if ! "build-fuzz/bin/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -print_final_stats=0 -artifact_prefix="build-fuzz/$name-" "$work" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name failed: the input is in build-fuzz/$name-*" >&2
    exit 1
  fi
  tail -n 2 "$log"
done
