#!/usr/bin/env bash
# Installs the built program the ways a user does and starts the installed program.
#   check_install.sh install BUILD DATA EXPECTED VERSION   cmake --install with --prefix, then with DESTDIR
#   check_install.sh package BUILD DATA EXPECTED VERSION   cpack -G DEB, then dpkg-deb -c and -x
#   check_install.sh fresh DIR DATA EXPECTED VERSION SOURCE   in a new build folder DIR, only what
#                                                            the start command builds, then cmake --install
# DATA is the source's sample program folder, EXPECTED the list of the other installed
# files (links as "path -> target"), both relative to the prefix; VERSION the project's.
set -euo pipefail
mode=$1 build=$2 data=$3 expected=$4 version=$5 source=${6:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ "$mode" = fresh ] && trap 'rm -rf "$work" "$build"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every file the install must hold: the expected list, the sample folder's files, and the
# lines given (what only the package holds).
expected_files() {
  (cat "$expected"; printf '%s\n' "$@"; cd "$data" && find . -type f ! -name .gitattributes | sed 's#^\./#lib/vem/#') |
    grep -v '^$' | sort
}

# The files and links under a prefix folder, links as "path -> target".
files_under() {
  (cd "$1" && find . -type f -printf '%P\n' && find . -type l -printf '%P -> %l\n') | sort
}

same_files() { # $1 what, $2 actual list file, then the lines only the package holds
  local what=$1 found=$2
  shift 2
  if ! diff <(expected_files "$@") "$found" >"$work/diff"; then
    cat "$work/diff" >&2
    fail "$what does not hold the expected files (< expected, > found)"
  fi
}

# Starts a program offscreen with a fresh per-user folder and waits until it says its
# search window has loaded the classification, then ends it. $2: the program folder it
# must have found.
starts_and_loads() {
  local program=$1 folder=$2 log=$work/start.log
  rm -rf "$work/config"
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="vem.start.info=true" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work" "$program" >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 300); do
    grep -q "search window loaded" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -qxF "vem.start: program folder: $folder" "$log" ||
    { cat "$log" >&2; fail "$program did not find its program folder $folder"; }
  grep -qE "^vem.start: search window loaded: [1-9][0-9]* educations$" "$log" ||
    { cat "$log" >&2; fail "$program did not load the search window"; }
}

# Starting the program writes nothing into its installed folders.
starts_without_writing() { # $1 prefix folder, $2 program, $3 program folder
  files_under "$1" >"$work/before"
  (cd "$1" && find . -type f -exec md5sum {} + | sort) >"$work/sums-before"
  starts_and_loads "$2" "$3"
  files_under "$1" | diff "$work/before" - >&2 || fail "starting the program changed the files under $1"
  (cd "$1" && find . -type f -exec md5sum {} + | sort) | diff -q "$work/sums-before" - >/dev/null ||
    fail "starting the program changed a file under $1"
}

# The desktop entry starts the installed program by its full path, and is valid.
entry_starts() { # $1 the entry, $2 the program's path
  grep -qxF "Exec=$2" "$1" || { cat "$1" >&2; fail "the desktop entry $1 does not start $2"; }
  desktop-file-validate "$1" >&2 || fail "the desktop entry $1 is not valid"
}

case "$mode" in
install)
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >/dev/null
  files_under "$prefix" >"$work/found"
  same_files "cmake --install --prefix" "$work/found"
  starts_without_writing "$prefix" "$prefix/bin/vem" "$prefix/lib/vem"
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vem" --version)" = "VEM $version" ] ||
    fail "the installed vem --version does not say VEM $version"
  [ "$("$prefix/bin/vem-zoek" --version)" = "vem-zoek $version" ] ||
    fail "the installed vem-zoek --version does not say vem-zoek $version"
  "$prefix/bin/vem-zoek" --decodeer 100611 | grep -qx "Rubriek:       0611 Regulier basisonderwijs" ||
    fail "the installed vem-zoek does not read its program folder $prefix/lib/vem"
  grep -q "<release version=\"$version\"" "$prefix/share/metainfo/"*.metainfo.xml ||
    fail "the metadata has no release $version"
  entry_starts "$prefix/share/applications/"*.desktop "$prefix/bin/vem"

  DESTDIR=$work/dest cmake --install "$build" --prefix /opt/vem >/dev/null
  [ "$(cd "$work/dest" && find . -mindepth 1 -maxdepth 2 -printf '%P\n')" = "$(printf 'opt\nopt/vem')" ] ||
    fail "DESTDIR install wrote outside DESTDIR/opt/vem"
  files_under "$work/dest/opt/vem" >"$work/found"
  same_files "DESTDIR=... cmake --install --prefix /opt/vem" "$work/found"
  entry_starts "$work/dest/opt/vem/share/applications/"*.desktop /opt/vem/bin/vem
  ;;
fresh)
  rm -rf "$build"
  (cd "$source" && cmake --preset default -B "$build" >"$work/build.log" 2>&1 &&
    grep -o -- '--target [a-z_]*' scripts/start.sh | head -1 | xargs cmake --build "$build" -j 4 >>"$work/build.log" 2>&1) ||
    { tail -40 "$work/build.log" >&2; fail "the start command's build failed"; }
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install after the start command's build failed"; }
  files_under "$prefix" >"$work/found"
  same_files "cmake --install after the start command's build" "$work/found"
  "$prefix/bin/vem-zoek" --decodeer 100611 | grep -qx "Rubriek:       0611 Regulier basisonderwijs" ||
    fail "the installed vem-zoek does not read its program folder $prefix/lib/vem"
  ;;
package)
  (cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
  debs=("$work"/pkg/*.deb)
  [ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages"
  deb=${debs[0]}
  for field in Package Maintainer Description Depends; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
  done
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $lib "* ]] || fail "the package does not depend on $lib: $depends"
  done
  # Listing lines: mode owner size date time path [-> target]; keep files and links under /usr.
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' |
    sed 's#^\./usr/##' | sort >"$work/found"
  same_files "the package" "$work/found" share/lintian/overrides/vem
  # Debian's package check: no errors, and no warnings but those the overrides explain.
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian finds errors or warnings in the package"; }
  dpkg-deb -x "$deb" "$work/root"
  starts_without_writing "$work/root/usr" "$work/root/usr/bin/vem" "$work/root/usr/lib/vem"
  entry_starts "$work/root/usr/share/applications/"*.desktop /usr/bin/vem
  ;;
*) fail "unknown mode $mode" ;;
esac
echo "ok: $mode"
