#!/usr/bin/env bash
# Configures and builds one tree, warnings as errors. Usage: build.sh [release|test|tsan]
#   release -> build/      (optimised, the program at build/bin/korvo)
#   test    -> build-test/ (AddressSanitizer + UndefinedBehaviorSanitizer, tests on)
#   tsan    -> build-tsan/ (ThreadSanitizer; only the platform layers' tests are built)
# KORVO_JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"
targets=()
case "$kind" in
  release) dir=build; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVO_SANITIZE=OFF -DKORVO_TESTS=OFF) ;;
  test)    dir=build-test; args=(-DCMAKE_BUILD_TYPE=Debug -DKORVO_SANITIZE=ON -DKORVO_TESTS=ON) ;;
  tsan)    dir=build-tsan; args=(-DCMAKE_BUILD_TYPE=Debug -DKORVO_TSAN=ON -DKORVO_SANITIZE=OFF -DKORVO_TESTS=ON)
           targets=(--target platform_tests) ;;
  *) echo "usage: $0 [release|test|tsan]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${args[@]}" -DKORVO_WERROR=ON >/dev/null
cmake --build "$dir" -j"${KORVO_JOBS:-$(nproc)}" "${targets[@]}"
