#!/usr/bin/env bash
# Builds and runs every test: the packages and Debian's checks of them, the core and window tests,
# again under sanitizers, a bounded fuzzing session, both programs in real X sessions (the desktop
# suite: the Linux program and Dorvane.exe under Wine, each as built and as packaged) and the core
# tests under Wine.
#
# scripts/test.sh --quick builds and runs only the core and window tests (no X server, no Wine): the
# tier to run after every small change.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--quick" ]; then
  scripts/install-deps.sh build
  cmake --preset quick >/dev/null
  cmake --build --preset quick
  exec ctest --preset quick
fi

scripts/install-deps.sh build fuzz linux desktop-test windows wine package package-check

# Each step's heading says when it began, in seconds from the start: where the run's time goes.
step() { echo "== $1 (at ${SECONDS} s)"; }

step "Format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

step "Packages"
scripts/package.sh
scripts/check-package.sh

step "Windows build (the desktop suite runs its Dorvane.exe under Wine)"
cmake --preset windows
cmake --build --preset windows

step "Linux build, and the tests of both programs"
cmake --preset dev
cmake --build --preset dev
desktop_started=$SECONDS
# A scenario that fails is run once more before the run fails; every such first failure is listed
# below, so that none goes unseen (each is a flaky scenario to find the cause of).
ctest --preset dev --repeat until-pass:2 | tee build/dev/ctest-output.txt
echo "The Linux tests and the desktop suite took $((SECONDS - desktop_started)) s"
if grep -q '\*\*\*' build/dev/ctest-output.txt; then
  echo "Failed at the first try, passed at the second:"
  grep '\*\*\*' build/dev/ctest-output.txt
fi

step "Sanitizers"
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

step "Fuzzing"
scripts/fuzz.sh

step "Core tests under Wine"
# The core tests' Wine prefix, booted first: a first start of Wine takes a while of its own.
export WINEPREFIX=$PWD/build/windows/wine
scripts/wine.sh wineboot --init >/dev/null 2>&1
scripts/wine.sh wineserver -w
ctest --preset windows
echo "All tests passed in ${SECONDS} s"
