#!/usr/bin/env bash
# The program opens its window on a display and writes the frame it was asked for; a
# screenshot it cannot write, or a screenshot run without a window, ends with exit code 1
# and its reason in the log.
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

# A file stands where the screenshot's folder would be: refused before a window opens.
blocked="$out/blocked.png"
status=0
"$korvo" --screenshot "$blocked" --frames 2 >"$2/blocked.log" 2>&1 || status=$?
[[ $status == 1 ]] || { echo "an unwritable screenshot ended the run with $status, not 1" >&2; exit 1; }
grep -qF -- "--screenshot: cannot write $blocked: $out is not a folder" "$2/blocked.log" ||
  { echo "no reason logged for the unwritable screenshot:" >&2; cat "$2/blocked.log" >&2; exit 1; }
echo "an unwritable screenshot fails the run"

# Without a window no picture can come: the run ends at once instead of running on.
status=0
"$korvo" --headless --screenshot "$2/headless.png" --frames 2 >"$2/headless.log" 2>&1 || status=$?
[[ $status == 1 ]] || { echo "a screenshot run without a window ended with $status, not 1" >&2; exit 1; }
grep -q "need a window: this run has none" "$2/headless.log" ||
  { echo "no reason logged for the screenshot run without a window:" >&2; cat "$2/headless.log" >&2; exit 1; }
echo "a screenshot run without a window fails at once"
