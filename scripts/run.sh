#!/usr/bin/env bash
# Sets up, builds and runs the game on its local default backend. Extra arguments go to
# the program (for instance -batchmode to run it as the headless server).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh release
exec build/bin/korvo "$@"
