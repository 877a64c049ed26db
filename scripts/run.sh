#!/usr/bin/env bash
# Sets up, builds and runs the game against the local stand-in of the outside services
# (tools/standin), on this machine alone. Extra arguments go to the program: -batchmode
# runs it as the headless server, --headless as a player without a window, --profile NAME
# gives a player a sign-in profile of its own (korvo --help lists every option). A
# -batchmode run given no -userName signs in as the fixture's server account, a --headless
# one as the fixture student Ada (tools/standin/fixtures/signin.json); a windowed one given
# none opens on the game's own sign-up or login form.
#
# A player's run needs a dedicated server of the shared world: unless one already serves
# the data folder (it holds the lock of the folder's server/ profile), the run starts one
# beside its player (korvo -batchmode -dedicatedServer -serverHosting -matchmaking, as the
# shipped matchmaking needs), its output in server/server.log of the data folder. The
# players of the folder share it; the last of them to end stops it (SIGTERM, then a wait).
# A server started by hand (a -batchmode run) is never stopped by the players.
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

args=("$@")
has_user=0
batch=0
headless=0
help=0
for argument in "${args[@]}"; do
  [[ "$argument" == -userName ]] && has_user=1
  [[ "$argument" == -batchmode ]] && batch=1
  [[ "$argument" == --headless ]] && headless=1
  [[ "$argument" == --help ]] && help=1
done
# The players of the folder hold a shared lock on server-runs.lock while they last (their
# programs inherit it): the server the players started ends with the last of them.
exec {server_runs_lock}>"$standin_data/server-runs.lock"
[[ $batch == 1 ]] || flock -s "$server_runs_lock"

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
    >"$standin_out" 2>"$standin_data/standin.err" </dev/null {start_lock}>&- {runs_lock}>&- {server_runs_lock}>&- &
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

# The fixture's passwords go by the environment, never on the command line.
server_user=(-userName "server@example.org")
server_password="Dedicated-Server-1"
if [[ $has_user == 0 && $batch == 1 ]]; then
  args+=("${server_user[@]}")
  export KORVO_SERVER_PASSWORD="${KORVO_SERVER_PASSWORD:-$server_password}"
elif [[ $has_user == 0 && $headless == 1 ]]; then
  args+=(-userName "ada.student@example.org")
  export KORVO_SERVER_PASSWORD="${KORVO_SERVER_PASSWORD:-Tower-Blocks-42}"
fi

# The dedicated server of the folder: its profile lock (the program's own, an exclusive
# flock) is held while it runs. Probed with a shared lock, only while start.lock is held,
# so that no server of these runs is starting meanwhile.
server_dir="$data/server"
server_lock="$server_dir/korvo-profile.lock"
server_pid_file="$standin_data/server.pid"
server_log="$server_dir/server.log"
server_serving() {
  [[ -e "$server_lock" ]] || return 1
  local probe
  exec {probe}<"$server_lock"
  if flock -n -s "$probe"; then
    exec {probe}<&-
    return 1
  fi
  exec {probe}<&-
  return 0
}
# Whether that process holds the server's lock (read from the kernel's table, which takes
# no lock itself).
server_holds_lock() {
  local inode
  inode="$(stat -c %i "$server_lock" 2>/dev/null)" || return 1
  grep -qE "FLOCK +ADVISORY +WRITE +$1 +[0-9a-f]+:[0-9a-f]+:$inode " /proc/locks
}
korvo_alive() {
  [[ "$(cat "/proc/$1/comm" 2>/dev/null)" == korvo ]] && alive "$1"
}
# Started and not yet ended (a process just started may not have become korvo yet).
alive() {
  kill -0 "$1" 2>/dev/null && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}
# The content's social mode: the top-level "GameSocialMode" of its scenes' configuration
# (the program's content folder: KORVO_CONTENT_DIR, else this source tree's). Only the
# shared world's players need a server.
social_mode() {
  local scenes="${KORVO_CONTENT_DIR:-$PWD/content}/config/GameScenesConfig.json"
  tr -d '\n' <"$scenes" 2>/dev/null | awk '{
    depth = 0; top = ""
    for (i = 1; i <= length($0); i++) {
      c = substr($0, i, 1)
      if (c == "{" || c == "[") { depth++; continue }
      if (c == "}" || c == "]") { depth--; continue }
      if (depth == 1) top = top c
    }
    print top
  }' | sed -n 's/.*"GameSocialMode"[[:space:]]*:[[:space:]]*"\([A-Za-z]*\)".*/\1/p'
}
started_server=
if [[ $batch == 0 && $help == 0 && "$(social_mode)" == Multiplayer ]] && ! server_serving; then
  mkdir -p "$server_dir"
  : >"$server_log"
  # A session of its own, so a terminal's Ctrl-C reaches the player alone; its own shared
  # lock on runs.lock keeps the stand-in while it runs.
  KORVO_SERVER_PASSWORD="$server_password" setsid bash -c 'exec {l}>"$1"; flock -s "$l"; shift; exec "$@"' \
    run-server "$standin_data/runs.lock" "$bin/korvo" -batchmode -dedicatedServer -serverHosting -matchmaking \
    "${server_user[@]}" >"$server_log" 2>&1 </dev/null \
    {start_lock}>&- {runs_lock}>&- {server_runs_lock}>&- &
  started_server=$!
  # Until it holds its lock (or has ended), so that the next run finds it.
  for _ in $(seq 300); do
    server_holds_lock "$started_server" && break
    alive "$started_server" || break
    sleep 0.1
  done
  if alive "$started_server"; then
    echo "$started_server" >"$server_pid_file"
    echo "korvo: started the dedicated server (process $started_server), its log in $server_log" >&2
  else
    rm -f "$server_pid_file"
    echo "korvo: the dedicated server did not start; its log, $server_log:" >&2
    tail -n 20 "$server_log" >&2 || true
    started_server=
  fi
fi
# A -batchmode run keeps start.lock until its program holds the server's lock.
if [[ $batch == 0 ]]; then
  flock -u "$start_lock"
  exec {start_lock}>&-
fi

# The last player of the folder stops the server the players started (the one server.pid
# names, while it still holds the server's lock: a server started by hand is not one),
# then waits for it to be gone.
stop_server() {
  [[ $batch == 0 ]] || return 0
  flock -n -x "$server_runs_lock" || return 0
  local server
  server="$(cat "$server_pid_file" 2>/dev/null)" || return 0
  [[ -n "$server" ]] && korvo_alive "$server" && server_holds_lock "$server" || return 0
  kill -TERM "$server" 2>/dev/null || true
  for _ in $(seq 300); do
    korvo_alive "$server" || break
    sleep 0.1
  done
  if korvo_alive "$server"; then
    echo "korvo: the dedicated server (process $server) did not end within 30 s; killed" >&2
    kill -KILL "$server" 2>/dev/null || true
  fi
  rm -f "$server_pid_file"
}
trap 'stop_server; stop_standin' EXIT
# The program ends first on a stop (its exit code is the run's), then the stand-in. It
# shares this script's process group, so a terminal's SIGINT reaches it directly: passing
# it on as well would be a second stop request, which ends the program without waiting
# for its data to be saved.
program=
trap 'trapped=1' INT
trap 'trapped=1; [[ -z $program ]] || kill -TERM "$program" 2>/dev/null || true' TERM
"$bin/korvo" "${args[@]}" {start_lock}>&- &
program=$!
if [[ $batch == 1 ]]; then
  for _ in $(seq 300); do
    server_holds_lock "$program" && break
    alive "$program" || break
    sleep 0.1
  done
  flock -u "$start_lock"
  exec {start_lock}>&-
fi
# A trapped signal ends a wait early; waiting again gives the program's own exit code
# (bash keeps it for every later wait on that process).
status=0
while :; do
  trapped=0
  wait "$program" && status=0 || status=$?
  [[ $trapped == 1 ]] || break
done
exit "$status"
