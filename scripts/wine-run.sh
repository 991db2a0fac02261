#!/usr/bin/env bash
# Runs one Windows program of the build under Wine (CMake's emulator for the Windows
# build's tests): offscreen, quiet, in the Wine prefix scripts/windows.sh made.
export WINEDEBUG=${WINEDEBUG:--all} QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec wine "$@"
