#!/usr/bin/env bash
# Configures and builds one tree. Usage: build.sh [release|test]
#   release -> build/      (optimised, the program at build/bin/korvo)
#   test    -> build-test/ (AddressSanitizer + UndefinedBehaviorSanitizer, tests on)
set -euo pipefail
cd "$(dirname "$0")/.."
kind="${1:-release}"
case "$kind" in
  release) dir=build; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVO_SANITIZE=OFF -DKORVO_TESTS=OFF) ;;
  test)    dir=build-test; args=(-DCMAKE_BUILD_TYPE=Debug -DKORVO_SANITIZE=ON -DKORVO_TESTS=ON) ;;
  *) echo "usage: $0 [release|test]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
