#!/usr/bin/env bash
# Builds and runs every test: the core and window tests, again under sanitizers, a bounded fuzzing
# session, the packages and Debian's checks of them, both programs in real X sessions (the desktop
# suite: the Linux program and Dorvane.exe under Wine, each as built and as packaged) and the core
# and window tests of the Windows build under Wine.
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

step "The Windows programs the desktop suite runs under Wine"
cmake --preset windows >/dev/null
cmake --build --preset windows --target dorvane_desktop_programs

step "Linux build"
cmake --preset dev
cmake --build --preset dev

# The sanitizers, the fuzzing session and the Windows build's own tests under Wine run beside the
# desktop suite, which waits on its X sessions far more than it computes. Their output is shown
# when the suite is done; the run fails if either side failed.
mkdir -p build
side_log=build/side-steps.log
(
  step "Sanitizers"
  cmake --preset sanitize
  cmake --build --preset sanitize
  ctest --preset sanitize

  step "Fuzzing"
  scripts/fuzz.sh

  step "Core and window tests under Wine"
  # The rest of the Windows build, under the lock the suite takes to build its Windows programs.
  flock build/windows/build.lock cmake --build --preset windows
  # Their Wine prefix, booted first: a first start of Wine takes a while of its own.
  export WINEPREFIX=$PWD/build/windows/wine
  scripts/wine.sh wineboot --init >/dev/null 2>&1
  scripts/wine.sh wineserver -w
  ctest --preset windows
) >"$side_log" 2>&1 &
side_steps=$!

step "The tests of both programs and the desktop suite (sanitizers, fuzzing and Wine beside it)"
desktop_started=$SECONDS
# Five at a time on two cores (a Windows scenario counts as two): a scenario mostly waits on its X
# session and its programs.
# A scenario that fails is run once more before the run fails; every try that failed is listed
# below from CTest's own log of the run, so that none goes unseen (each is a flaky scenario to find
# the cause of).
suite_status=0
ctest --preset dev --repeat until-pass:2 || suite_status=$?
echo "The Linux tests and the desktop suite took $((SECONDS - desktop_started)) s"
failed_tries=$(awk '/^Test Failed\./ { getline; sub(/^"/, ""); sub(/" end time:.*/, ""); print }' \
  build/dev/Testing/Temporary/LastTest.log)
if [ -n "$failed_tries" ]; then
  echo "Tries that failed (a scenario listed once passed at its second):"
  echo "$failed_tries" | sort | uniq -c
fi

side_status=0
wait "$side_steps" || side_status=$?
cat "$side_log"
[ "$side_status" -eq 0 ] || echo "The sanitizers, fuzzing or tests under Wine failed (above)"
[ "$suite_status" -eq 0 ] || echo "The Linux tests or the desktop suite failed (above)"
if [ "$suite_status" -ne 0 ] || [ "$side_status" -ne 0 ]; then exit 1; fi
echo "All tests passed in ${SECONDS} s"
