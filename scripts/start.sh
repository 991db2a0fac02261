#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the bundled sample
# program folder (laid beside the built executable).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target vem sample_program_folder
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "VEM cannot start: no display is available (set DISPLAY, for example by running it under xvfb-run)." >&2
  exit 1
fi
exec build/bin/vem "$@"
