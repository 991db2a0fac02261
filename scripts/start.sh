#!/usr/bin/env bash
# Installs what is missing, builds the programs (vem and vem-zoek, ready to install) and
# starts vem on the bundled sample program folder (laid beside the built executable).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
jobs=${JOBS:-$(nproc)} # JOBS=4 ./scripts/start.sh to share the machine
cmake --build --preset default -j "$jobs" --target programs
# Without a display the program says so itself, in one sentence.
exec build/bin/vem "$@"
