#!/usr/bin/env bash
# Builds everything the tests run (the dev, sanitizers', fuzzing and Windows builds, and the
# packages), then runs every test as one ctest run of the dev build: the core and window tests, the
# format, the same tests under sanitizers, a bounded fuzzing session, each system's checks of its
# package, both programs in real X sessions (the desktop suite: the Linux program and Dorvane.exe
# under Wine, each as built and as packaged: the .deb, the RPM, the zip and the installer) and the
# core and window tests of the Windows build under Wine.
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

step "Configure"
cmake --preset windows >/dev/null
cmake --preset sanitize >/dev/null
cmake --preset fuzz >/dev/null
cmake --preset dev

# Everything the tests run is built here, once; the tests only run it.
jobs=$(nproc)
step "Build: the Linux program and its tests"
cmake --build --preset dev -j "$jobs"
step "Build: the core and window tests under the sanitizers"
cmake --build --preset sanitize -j "$jobs"
step "Build: the fuzzer"
cmake --build --preset fuzz -j "$jobs" --target parse_minutes_fuzz
step "Build: the Windows program and its tests"
cmake --build --preset windows -j "$jobs"

step "Packages (scripts/package.sh --into build/packages)"
# What users install, made as they are for dist/, into the build: the .deb and the RPM from the
# release build, beside the zip and the installer (and the installer at the next version, which
# the upgrade is tried with) from the Windows build. The tests check them and run what they hold.
rm -rf build/packages
scripts/package.sh --into build/packages deb rpm >build/packages-linux.log 2>&1 &
linux_packages=$!
scripts/package.sh --into build/packages zip msi msi-next >build/packages-windows.log 2>&1 ||
  { cat build/packages-windows.log; exit 1; }
wait "$linux_packages" || { cat build/packages-linux.log; exit 1; }
ls -l build/packages

step "Every test (ctest --preset dev)"
# The core and window tests; the format; the sanitizers' cases, the fuzzing session and the
# Windows build's tests under Wine beside the desktop suite; the packages; the desktop suite, five
# scenarios at a time on two cores: a scenario mostly waits on its X session and its programs.
# A test that fails is run once more before the run fails; every try that failed is listed below
# from CTest's own log of the run, so that none goes unseen (each is a flaky test to find the
# cause of).
status=0
ctest --preset dev --repeat until-pass:2 || status=$?
failed_tries=$(awk '/^Test Failed\./ { getline; sub(/^"/, ""); sub(/" end time:.*/, ""); print }' \
  build/dev/Testing/Temporary/LastTest.log)
if [ -n "$failed_tries" ]; then
  echo "Tries that failed (a test listed once passed at its second):"
  echo "$failed_tries" | sort | uniq -c
fi
[ "$status" -eq 0 ] || exit "$status"
echo "All tests passed in ${SECONDS} s"
