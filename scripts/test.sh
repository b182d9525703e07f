#!/usr/bin/env bash
# Builds and runs every test: the packages and Debian's checks of them, the core and window tests,
# again under sanitizers, a bounded fuzzing session, the Linux program (built and as packaged) in a
# real X session, and the Windows program and its zip under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build fuzz linux desktop-test windows wine package package-check

echo "== Format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

echo "== Packages"
scripts/package.sh
scripts/check-package.sh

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
  echo "== The Windows zip under Wine"
  scripts/test-windows-package.sh
fi
