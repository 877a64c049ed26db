#!/usr/bin/env bash
# Checks every tracked C++ file (*.h, *.cpp) against .clang-format without changing any:
# prints each file that differs and exits 1 when there is any, or when clang-format cannot
# check a file (its message is printed); exits 2 when clang-format is missing. Runs from
# anywhere, and checks the files side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "format-check: clang-format is not installed (scripts/deps.sh installs it)" >&2
  exit 2
fi
results=$(mktemp)
trap 'rm -f "$results"' EXIT
# Each file that fails gives one line: "differs <file>", or "failed <file>: <message>" when
# clang-format stopped for another reason (an unreadable file, a bad .clang-format). A
# batch is checked in one run (clang-format starts slowly); only a batch that fails is gone
# through file by file, since the parallel runs' messages cannot be told apart.
git ls-files -z -- '*.h' '*.cpp' |
  xargs -0 -r -n 40 -P "${KORVO_JOBS:-$(nproc)}" sh -c '
    clang-format --dry-run --Werror "$@" >/dev/null 2>&1 && exit 0
    for f in "$@"; do
      if ! out=$(clang-format --dry-run --Werror "$f" 2>&1); then
        case "$out" in
          *"[-Wclang-format-violations]"*) echo "differs $f" ;;
          *) echo "failed $f: $(printf "%s" "$out" | head -n 3 | tr "\n" " ")" ;;
        esac
      fi
    done' sh >"$results"
checked=$(git ls-files -- '*.h' '*.cpp' | wc -l)
if [ -s "$results" ]; then
  sort "$results" | sed -n 's/^differs //p'
  sort "$results" | sed -n 's/^failed /format-check: cannot check /p' >&2
  echo "format-check: $(grep -c '^differs ' "$results" || true) of $checked files differ from .clang-format" \
    "(git clang-format fixes changed lines, clang-format -i <file> a whole file)" >&2
  exit 1
fi
echo "format-check: all $checked files match .clang-format"
