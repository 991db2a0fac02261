#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the bundled sample
# program folder (laid beside the built executable).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target vem sample_program_folder
# Without a display the program says so itself, in one sentence.
exec build/bin/vem "$@"
