#!/usr/bin/env bash
# Sets up, checks the formatting of every C++ file, builds under the sanitizers and runs
# every quick test, then the end-to-end check of the program itself (the display tests
# among them, each under an Xvfb server of its own); then builds the run command's
# optimised program, and the platform layers' tests under ThreadSanitizer, and runs those.
# Each sanitizer tree is removed once its tests have passed, so that the three builds never
# need the disk at once (the sanitizer tree alone takes some fifteen gigabytes); set
# KORVO_KEEP_BUILDS=1 to keep them for an incremental rerun.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Every C++ file follows .clang-format; the check takes seconds, so it runs before the build.
bash scripts/format-check.sh
bash scripts/build.sh test
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-test --output-on-failure -j"${KORVO_JOBS:-$(nproc)}" -LE long
free_tree() { [ "${KORVO_KEEP_BUILDS:-0}" = 1 ] || rm -rf "$1"; }
free_tree build-test

# The run command's optimised build: its warnings differ from the debug build's.
bash scripts/build.sh release

# The platform layers are where threads meet (HTTP workers, the thread pool, the queues
# drained on the main thread): their tests run once more under ThreadSanitizer.
bash scripts/build.sh tsan
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan-suppressions.txt"
# The display tests (label "display", each on an Xvfb server of its own) ran above; Mesa's
# software renderer is left out of the ThreadSanitizer run.
ctest --test-dir build-tsan --output-on-failure -j"${KORVO_JOBS:-$(nproc)}" -L platform -LE "long|display"
free_tree build-tsan
