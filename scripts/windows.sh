#!/usr/bin/env bash
# Builds VEM for 64-bit Windows on this Debian machine and tests it under Wine:
#   1. installs MinGW-w64, Wine, NSIS and zip when they are missing;
#   2. builds Qt for Windows from Debian's own qt6-base source package, once, into a cache
#      folder outside the tree (VEM_WINDOWS_CACHE, default ~/.cache/vem-windows), built again
#      only when its version or its options change;
#   3. builds vem.exe, vem-zoek.exe and the tests into build-windows/, runs the tests under
#      Wine (offscreen, in a Wine prefix of their own), and compares vem-zoek.exe's output
#      with the Linux build's vem-zoek;
#   4. writes build-windows/VEM-<version>-windows-x64.zip (a portable program folder) and
#      build-windows/VEM-<version>-setup.exe (the setup program).
# Its last line is the test run's summary. `./scripts/windows.sh qt` does steps 1 and 2 only.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
jobs=${JOBS:-4}        # JOBS=6 ./scripts/windows.sh to use more of the machine
qt_jobs=${QT_JOBS:-$jobs}
cache=${VEM_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vem-windows}
out=$source/build-windows
triple=x86_64-w64-mingw32
toolchain=$source/cmake/windows-mingw.cmake
say() { echo "== $* =="; }
fail() { echo "windows: $*" >&2; exit 1; }

# 1. The tools.
install_tools() {
  local packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
                  wine wine64 nsis zip icoutils librsvg2-bin cmake ninja-build qt6-base-dev-tools
                  googletest qt6-translations-l10n dpkg-dev)
  local missing=() p as_root=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "these packages are missing and sudo is not available: ${missing[*]}"
    as_root=(sudo)
  fi
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# 2. Qt for Windows. The options below, Qt's version and the toolchain file decide the
# cache folder's name, so that a change of any of them builds Qt again beside the old one.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null | sed 's/+.*//; s/-.*//' || true)
qt_options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_opengl=ON -DINPUT_opengl=desktop
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_textmarkdownreader=OFF
)
qt_key=$( { echo "$qt_version"; printf '%s\n' "${qt_options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
qt=$cache/qt-$qt_version-$qt_key

build_qt() {
  [ -n "$qt_version" ] || fail "cannot tell the version of Qt's host tools (qt6-base-dev-tools)"
  if [ -f "$qt/.complete" ]; then
    echo "windows: Qt $qt_version for Windows from the cache: $qt"
    return 0
  fi
  say "building Qt $qt_version for Windows into $qt (once)"
  local work=$cache/work-$qt_key
  rm -rf "$work" "$qt"
  mkdir -p "$work/apt/parts" "$work/apt/lists/partial" "$work/src"
  # Debian's source package, through a list folder of our own: the system's apt set-up stays as it is.
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$work/apt/parts/src.sources"
  local apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/parts"
             -o "Dir::State::Lists=$work/apt/lists" -o Debug::NoLocking=1)
  apt-get "${apt[@]}" update -qq
  (cd "$work/src" && apt-get "${apt[@]}" source --download-only -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)")
  tar -xf "$work"/src/qt6-base_*.orig.tar.* -C "$work/src"
  local tree
  tree=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n 1)
  [ -d "$tree" ] || fail "the source package qt6-base has no qtbase folder in $work/src"
  cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}"
  cmake --build "$work/build" -j "$qt_jobs"
  cmake --install "$work/build"
  touch "$qt/.complete"
  rm -rf "$work"
}


# GoogleTest for Windows, from Debian's source of it, into Qt's folder in the cache (where
# the cross build looks for packages).
build_gtest() {
  local stamp=$qt/.googletest-$(dpkg-query -W -f='${Version}' googletest)
  [ -f "$stamp" ] && return 0
  say "building GoogleTest for Windows into $qt (once)"
  rm -rf "$cache/googletest.build"
  cmake -S /usr/src/googletest -B "$cache/googletest.build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  cmake --build "$cache/googletest.build" -j "$jobs"
  cmake --install "$cache/googletest.build"
  rm -rf "$cache/googletest.build"
  touch "$stamp"
}

# 3. VEM for Windows. The tests run under Wine through CMake's emulator setting, in a Wine
# prefix of their own; Qt's DLLs, its plugins and the compiler's runtime DLLs are laid
# beside the programs, as in the program folder that is shipped.
wine_prefix=$out/wine
runtime_dlls=(/usr/lib/gcc/$triple/12-posix/libstdc++-6.dll /usr/lib/gcc/$triple/12-posix/libgcc_s_seh-1.dll
              /usr/$triple/lib/libwinpthread-1.dll)
build_vem() {
  say "building vem-zoek for Linux (build-program/), to compare with"
  cmake --preset program > /dev/null
  cmake --build --preset program -j "$jobs" --target vem-zoek
  say "building VEM for Windows (build-windows/)"
  # -O2: GCC 12 warns falsely of overlapping copies inside std::string at -O3.
  "$qt/bin/qt-cmake" -S "$source" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DVEM_BENCH=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$source/scripts/wine-run.sh" \
        -DVEM_LINUX_ZOEK="$source/build-program/bin/vem-zoek"
  cmake --build "$out" -j "$jobs"
  # The tests run from bin/, laid out as the program folder that is shipped (with Qt Test
  # and the offscreen platform besides).
  local bin=$out/bin
  cp -u "${runtime_dlls[@]}" "$qt"/bin/Qt6{Core,Gui,Widgets,Test}.dll "$source/packaging/windows/qt.conf" "$bin/"
  mkdir -p "$bin/plugins/platforms" "$bin/plugins/styles" "$bin/plugins/imageformats" "$bin/translations"
  cp -u "$qt"/plugins/platforms/q{windows,offscreen}.dll "$bin/plugins/platforms/"
  cp -u "$qt"/plugins/styles/*.dll "$bin/plugins/styles/"
  cp -u "$qt"/plugins/imageformats/*.dll "$bin/plugins/imageformats/"
  cp -u /usr/share/qt6/translations/qtbase_nl.qm "$bin/translations/"
}

# 4. The portable program folder, its zip and the setup program.
package() {
  local version folder
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
  folder=$out/VEM-$version
  say "packaging VEM $version for Windows"
  rm -rf "$folder" "$out/VEM-$version-windows-x64.zip" "$out/VEM-$version-setup.exe"
  cmake --install "$out" --prefix "$folder" > /dev/null
  (cd "$out" && zip -qr9 "VEM-$version-windows-x64.zip" "VEM-$version")
  makensis -V2 -DVERSION="$version" -DSOURCE="$folder" -DICON="$out/generated/vem.ico" \
           -DOUTFILE="$out/VEM-$version-setup.exe" "$source/packaging/windows/vem.nsi"
  echo "windows: $out/VEM-$version-windows-x64.zip"
  echo "windows: $out/VEM-$version-setup.exe"
}

run_tests() {
  say "tests under Wine (build-windows/ctest.log)"
  export WINEPREFIX=$wine_prefix WINEDEBUG=-all
  [ -d "$WINEPREFIX" ] || wineboot --init > /dev/null 2>&1 || true
  local status=0 left_out
  left_out=$(sed 's/#.*//; s/[[:space:]]*$//; /^$/d' "$source/packaging/windows/tests/not-on-windows.txt" | paste -sd'|')
  echo "windows: left out here ($(grep -c . <<< "${left_out//|/$'\n'}"), see packaging/windows/tests/not-on-windows.txt)"
  # A test process now and then hangs under Wine and passes when run again (seen for tests
  # that pass alone in seconds): one that times out runs once more, and the log keeps both.
  ctest --test-dir "$out" -j "$jobs" --output-on-failure --repeat after-timeout:2 -E "$left_out" \
        > "$out/ctest.log" 2>&1 || status=$?
  grep -E '^[0-9]+% tests passed' "$out/ctest.log" || tail -n 1 "$out/ctest.log"
  return "$status"
}

install_tools
build_qt
[ "${1:-}" = qt ] && exit 0
build_gtest
build_vem
package
run_tests
