#!/bin/sh
# Renders the screenshots of the opening screen, the search window and the about box, in a
# light and a dark palette, into docs/ (offscreen: no display needed). Build first with
# `cmake --preset default`; the look depends on the fonts installed.
set -eu
cd "$(dirname "$0")/.."
cmake --build build --target vem_screenshots
build/bin/vem_screenshots docs
