#!/usr/bin/env bash
# The program opens its window on a display and writes the frame it was asked for.
# Usage: korvo-screenshot.sh KORVO_EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
korvo="$1"
out="$2/korvo-screenshot.png"
rm -f "$out"
mkdir -p "$2"
export KORVO_DATA_DIR="$2/data"
"$korvo" --screenshot "$out" --frames 5
test -s "$out" || { echo "no screenshot at $out" >&2; exit 1; }
head -c 8 "$out" | od -An -tx1 | grep -q "89 50 4e 47" || { echo "$out is not a PNG" >&2; exit 1; }
echo "screenshot written: $out"
