#!/usr/bin/env bash
# Runs a command against an X server of its own: Xvfb on a free display number, with
# Mesa's software OpenGL, stopped when the command ends.
# Usage: scripts/with-xvfb.sh COMMAND [ARGS...]
set -euo pipefail
number=$((90 + $$ % 400))
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  [ -e "/tmp/.X11-unix/X$number" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$number" LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11
"$@"
