#!/usr/bin/env bash
# Checks the project's own sources: clang-format (the layout of .clang-format) and
# clang-tidy (the checks of .clang-tidy), clang-tidy in parallel over the plain build's
# compile_commands.json. Prints every finding and fails when there is one.
#   scripts/lint.sh [format|tidy] [files...]   (default: both, every project file)
# JOBS=4 scripts/lint.sh to share the machine; BUILD=<folder> for another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
[ $# -gt 0 ] && shift
jobs=${JOBS:-$(nproc)}
build=${BUILD:-build}
tool() { # the first of the given names that is installed
    for name in "$@"; do
        command -v "$name" >/dev/null && { echo "$name"; return; }
    done
    echo "lint: none of $* is installed (scripts/setup.sh installs them)" >&2
    exit 2
}
# The project's files: what git knows under the source folders, never generated files.
project_files() {
    if [ $# -gt 0 ]; then printf '%s\n' "$@"; return; fi
    git ls-files -- 'vem/*.cpp' 'vem/*.h' 'vemkern/*.cpp' 'vemkern/*.h' 'bench/*.cpp' 'bench/*.h' \
        'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h'
}
status=0
if [ "$what" = all ] || [ "$what" = format ]; then
    format=$(tool clang-format clang-format-14)
    echo "== clang-format =="
    project_files "$@" | xargs -r -P "$jobs" -n 20 "$format" --dry-run --Werror 2>&1 | grep -E "error:" || true
    if project_files "$@" | xargs -r -P "$jobs" -n 20 "$format" --dry-run --Werror >/dev/null 2>&1; then
        echo "clang-format: every file keeps the layout"
    else
        echo "clang-format: files above differ from the layout (clang-format -i FILE mends one)"
        status=1
    fi
fi
if [ "$what" = all ] || [ "$what" = tidy ]; then
    # clang-tidy 14 cannot read some of C++20 (structured bindings captured by lambdas).
    tidy=$(tool clang-tidy-19 clang-tidy-16 clang-tidy)
    echo "== clang-tidy =="
    if [ ! -f "$build/compile_commands.json" ]; then
        echo "lint: no $build/compile_commands.json: run cmake --preset default first" >&2
        exit 2
    fi
    # Only the .cpp files the build compiles (headers are checked through them).
    compiled=$(python3 -c '
import json, os, sys
root = os.getcwd() + "/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(root) and "/" + sys.argv[2] + "/" not in path[len(root) - 1:]:
        print(path[len(root):])
' "$build/compile_commands.json" "$build" | sort -u)
    files=$(comm -12 <(echo "$compiled") <(project_files "$@" | grep '\.cpp$' | sort -u))
    out=$(mktemp)
    echo "$files" | xargs -r -P "$jobs" -n 1 "$tidy" -p "$build" --quiet 2>/dev/null >"$out" || true
    if grep -q "error:\|warning:" "$out"; then
        grep -E "(error|warning):" "$out" | sort -u
        echo "clang-tidy: findings above"
        status=1
    else
        echo "clang-tidy: $(echo "$files" | grep -c .) files, nothing found"
    fi
    rm -f "$out"
fi
exit $status
