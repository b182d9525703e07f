#!/usr/bin/env bash
# Builds and runs every test: the core and window tests, again under sanitizers, a bounded fuzzing
# session, the Linux program in a real X session, and the Windows program under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build fuzz linux desktop-test windows wine

echo "== Format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

echo "== Linux build and tests"
cmake --preset dev
cmake --build --preset dev
ctest --preset dev

echo "== Sanitizers"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

echo "== Fuzzing"
scripts/fuzz.sh

if [ -x scripts/test-windows.sh ]; then
  echo "== Windows program under Wine"
  scripts/test-windows.sh
fi
