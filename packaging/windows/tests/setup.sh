#!/usr/bin/env bash
# Usage: setup.sh SETUP_EXE
# Installs VEM silently under Wine in a prefix of its own, for all users and for this user
# alone; checks the program folder, the Start-menu entry, the entry under Apps and a search
# with the installed vem-zoek; upgrades over a folder with a stale file; uninstalls.
set -uo pipefail
setup=$1
[ -f "$setup" ] || { echo "no setup program at $setup: scripts/windows.sh makes it"; exit 1; }
export WINEPREFIX WINEDEBUG=-all
WINEPREFIX=$(mktemp -d)
trap 'wineserver -k > /dev/null 2>&1; rm -rf "$WINEPREFIX"' EXIT
wineboot --init > /dev/null 2>&1
fail() { echo "setup: $*"; exit 1; }
run() { wine "$@" > /dev/null 2>&1; local status=$?; wineserver -w; return $status; }
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\VEM'

check_installed() { # folder, registry root, start menu folder
  local folder=$1 root=$2 menu=$3
  [ -f "$folder/vem.exe" ] && [ -f "$folder/vem-zoek.exe" ] && [ -f "$folder/VEM.ini" ] || fail "no program in $folder"
  [ -f "$folder/translations/qtbase_nl.qm" ] || fail "no Dutch translation of Qt in $folder"
  [ -f "$menu/VEM.lnk" ] || fail "no Start-menu entry in $menu"
  wine reg query "$root\\$key" 2>/dev/null | grep -q 'UninstallString' || fail "no entry under Apps in $root"
  local found
  found=$(cd "$folder" && QT_QPA_PLATFORM=offscreen wine ./vem-zoek.exe --formaat csv bouw 2>/dev/null | wc -l)
  [ "$found" -gt 1 ] || fail "the installed vem-zoek finds nothing"
}

drive=$WINEPREFIX/drive_c
all=$drive/Program\ Files/VEM
run "$setup" /S /AllUsers || fail "the silent install for all users failed"
check_installed "$all" HKLM "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
touch "$all/oud-onderdeel.dll"
run "$setup" /S /AllUsers || fail "the upgrade failed"
[ ! -e "$all/oud-onderdeel.dll" ] || fail "the upgrade left a stale file"
check_installed "$all" HKLM "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs"
run "$all/Verwijderen.exe" /AllUsers /S || fail "the uninstall failed"
sleep 2; wineserver -w
[ ! -e "$all/vem.exe" ] || fail "the uninstall left the program"
wine reg query "HKLM\\$key" > /dev/null 2>&1 && fail "the uninstall left the entry under Apps"

user=$(find "$drive/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -n 1)
mine=$user/AppData/Local/Programs/VEM
run "$setup" /S /CurrentUser || fail "the silent install for this user failed"
check_installed "$mine" HKCU "$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
echo "setup: installed for all users and for this user, upgraded and uninstalled"
