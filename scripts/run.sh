#!/usr/bin/env bash
# Sets up, builds and runs the game against the local stand-in of the outside services
# (tools/standin), on this machine alone. Extra arguments go to the program: -batchmode
# runs it as the headless server, --headless as a player without a window, --profile NAME
# gives a player a sign-in profile of its own (korvo --help lists every option). A run
# without a window (-batchmode, --headless) given no -userName signs in as the fixture
# student Ada (tools/standin/fixtures/signin.json); a windowed one given none opens on the
# game's own sign-up or login form.
#
# The stand-in listens on free ports of 127.0.0.1 and keeps its data under the run's data
# folder (KORVO_DATA_DIR, default ~/.local/share/korvo), in standin/; the runs of one data
# folder (a server and its players) share one stand-in, started by the first and stopped
# after the last, and one game-services database, in GameServices/. The shipped
# configuration keeps the real services' addresses: only this run's environment points
# the program at the stand-in.
#
# Stopping: the stand-in runs in a session of its own, so a terminal's Ctrl-C (SIGINT to
# the foreground process group) reaches the program alone, which ends as asked; a SIGTERM
# to this script is passed on to the program. The last run's stand-in is stopped once its
# program has ended, and the run's exit code is the program's.
#
# Settings for a program that is already built (the tests run the test build this way):
#   KORVO_SKIP_BUILD=1  neither installs the packages nor builds the release tree
#   KORVO_BIN_DIR=DIR   the folder of korvo and korvo-standin (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${KORVO_SKIP_BUILD:-}" != 1 ]]; then
  bash scripts/deps.sh
  bash scripts/build.sh release
fi
bin="${KORVO_BIN_DIR:-build/bin}"

data="${KORVO_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/korvo}"
standin_data="$data/standin"
mkdir -p "$standin_data"
standin_out="$standin_data/standin.out"
standin_pid="$standin_data/standin.pid"

# Every run of a data folder holds a shared lock on runs.lock while it lasts (its program
# inherits it, so a run killed outright still holds it until its program ends); starts
# take turns on start.lock, so two runs never start two stand-ins.
exec {start_lock}>"$standin_data/start.lock"
flock -x "$start_lock"
exec {runs_lock}>"$standin_data/runs.lock"
flock -s "$runs_lock"

# Whether the process is a stand-in that still runs (a stand-in that ended but is not yet
# reaped by the one who started it counts as gone).
standin_alive() {
  [[ "$(cat "/proc/$1/comm" 2>/dev/null)" == korvo-standin ]] &&
    ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}
standin=
if [[ -s "$standin_pid" ]]; then
  standin="$(cat "$standin_pid")"
  standin_alive "$standin" || standin=
fi
if [[ -z "$standin" ]]; then
  : >"$standin_out"
  setsid "$bin/korvo-standin" --data-dir "$standin_data/platform" --runs-lock "$standin_data/runs.lock" \
    >"$standin_out" 2>"$standin_data/standin.err" </dev/null {start_lock}>&- {runs_lock}>&- &
  standin=$!
  echo "$standin" >"$standin_pid"
fi
# The last run of the folder stops the stand-in and waits for it to be gone; a stand-in
# whose runs were all killed stops on its own.
stop_standin() {
  flock -n -x "$runs_lock" || return 0
  kill "$standin" 2>/dev/null || true
  for _ in $(seq 100); do
    standin_alive "$standin" || return 0
    sleep 0.1
  done
}
trap stop_standin EXIT

for _ in $(seq 300); do
  grep -q '^korvo-standin real-time on ' "$standin_out" && break
  if ! kill -0 "$standin" 2>/dev/null || grep -q '^State:[[:space:]]*Z' "/proc/$standin/status" 2>/dev/null; then
    echo "korvo-standin did not start:" >&2
    cat "$standin_data/standin.err" >&2
    exit 1
  fi
  sleep 0.1
done
base="$(sed -n 's/^korvo-standin listening on //p' "$standin_out")"
realtime="$(sed -n 's/^korvo-standin real-time on //p' "$standin_out")"
if [[ -z "$base" || -z "$realtime" ]]; then
  echo "korvo-standin gave no address within 30 s" >&2
  exit 1
fi
flock -u "$start_lock"
exec {start_lock}>&-

export KORVO_AUTH_URL="$base"
export KORVO_USER_POOL_ENDPOINT="$base/"
export KORVO_USER_POOL_ID="us-east-1_KorvoLocal"
export KORVO_USER_POOL_CLIENT_ID="korvo-local-client"
export KORVO_GRAPHQL_ENDPOINT="$base/graphql"
export KORVO_GRAPHQL_API_KEY="korvo-local-api-key"
export KORVO_GRAPHQL_REALTIME_ENDPOINT="$realtime"
export KORVO_GRAPHQL_REALTIME_HOST="${base#http://}"
export KORVO_CONFIGS_BUCKET_URL="$base/s3/lumenspire-game-configs/korvo/configs"
export KORVO_PROFILE_PICTURES_BUCKET_URL="$base/s3/lumenspire-profile-pictures"
export KORVO_GAME_SERVICES_FIXTURE="$PWD/tools/standin/fixtures/gameservices.json"
export KORVO_DATA_DIR="$data"

args=("$@")
has_user=0
windowless=0
for argument in "${args[@]}"; do
  [[ "$argument" == -userName ]] && has_user=1
  [[ "$argument" == -batchmode || "$argument" == --headless ]] && windowless=1
done
if [[ $has_user == 0 && $windowless == 1 ]]; then
  # The fixture's password goes by the environment, never on the command line.
  args+=(-userName "ada.student@example.org")
  export KORVO_SERVER_PASSWORD="${KORVO_SERVER_PASSWORD:-Tower-Blocks-42}"
fi
# The program ends first on a stop (its exit code is the run's), then the stand-in. It
# shares this script's process group, so a terminal's SIGINT reaches it directly: passing
# it on as well would be a second stop request, which ends the program without waiting
# for its data to be saved.
program=
trap 'trapped=1' INT
trap 'trapped=1; [[ -z $program ]] || kill -TERM "$program" 2>/dev/null || true' TERM
"$bin/korvo" "${args[@]}" &
program=$!
# A trapped signal ends a wait early; waiting again gives the program's own exit code
# (bash keeps it for every later wait on that process).
status=0
while :; do
  trapped=0
  wait "$program" && status=0 || status=$?
  [[ $trapped == 1 ]] || break
done
exit "$status"
