#!/usr/bin/env bash
# Usage: same_bytes.sh WINDOWS_VEM_ZOEK LINUX_VEM_ZOEK
# Runs every query of the table with both programs (the Windows one under Wine) and fails,
# naming the query, where their output bytes or exit statuses differ.
set -uo pipefail
windows=$1 linux=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'verpleegkunde\r\nbouwkunde hbo\r\nwiskunde\r\nniets dat lijkt xyzzy\r\n' > "$work/antwoorden.txt"
queries=(
  "bouw"
  "--formaat csv bouw"
  "--formaat txt verpleeg*"
  "--decodeer --formaat json 311111 999999"
  "--gelijkenis bouwkunde"
  "--gelijkenis --formaat csv verplegkunde"
  "--codeer ANSWERS --drempel 80"
  "--codeer ANSWERS --drempel 60 --formaat tsv"
)
failed=0
for query in "${queries[@]}"; do
  read -ra arguments <<< "${query//ANSWERS/antwoorden.txt}"
  (cd "$work" && "$linux" "${arguments[@]}" > linux.out 2>/dev/null; echo "$?" > linux.status)
  (cd "$work" && WINEDEBUG=-all QT_QPA_PLATFORM=offscreen wine "$windows" "${arguments[@]}" > windows.out 2>/dev/null
   echo "$?" > windows.status)
  if ! cmp -s "$work/linux.out" "$work/windows.out" || ! cmp -s "$work/linux.status" "$work/windows.status"; then
    echo "differs: vem-zoek $query (exit $(cat "$work/linux.status") on Linux, $(cat "$work/windows.status") on Windows)"
    cmp "$work/linux.out" "$work/windows.out" | head -n 1
    failed=1
  elif [ ! -s "$work/linux.out" ]; then
    echo "no output at all: vem-zoek $query"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "the same bytes for ${#queries[@]} queries"
exit "$failed"
