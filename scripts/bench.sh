#!/usr/bin/env bash
# Generates the large program folders (once), builds the benchmarks and runs each of them.
#   scripts/bench.sh [benchmark options]   e.g. --benchmark_repetitions=5
# Every bench program reads its data from VEM_BENCH_DATA (build/benchdata): the folders
# e100000, e1000000 and e3000000, each a whole program folder with that many educations.
# window_bench (the user's waits on the program's own windows) takes the repetitions
# option too, and runs last: it reports the figures and the growth table.
set -euo pipefail
cd "$(dirname "$0")/.."
data=${VEM_BENCH_DATA:-build/benchdata}
for n in 100000 1000000 3000000; do
  if [ ! -f "$data/e$n/Programma/opleidingen.txt" ]; then
    echo "== generating $n educations in $data/e$n =="
    rm -rf "$data/e$n"
    python3 tools/gen_sample.py --educations "$n" --seed 1 --out "$data/e$n" >/dev/null
  fi
done
cmake --preset default -DVEM_BENCH=ON >/dev/null
benches=$(find bench -maxdepth 1 -name '*_bench.cpp' ! -name window_bench.cpp -printf '%f\n' | sed 's/\.cpp$//' | sort)
benches="$benches window_bench"
# shellcheck disable=SC2086
cmake --build build -j 4 --target $benches
for name in $benches; do
  echo "== $name =="
  VEM_BENCH_DATA="$(realpath "$data")" "build/bin/$name" "$@"
done
