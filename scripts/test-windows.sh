#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 and tests it under Wine: the core and window tests
# (the window on the fake desktop), then the desktop suite's scenarios against Dorvane.exe
# (ctest's windows:… tests, under openbox and mutter; they need the Linux build for the suite
# itself). Extra arguments go to that ctest,
# e.g. scripts/test-windows.sh -R openbox
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build linux windows wine desktop-test
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --preset dev >/dev/null
cmake --build --preset dev --target dorvane_desktop_tests dorvane_x_session
# The zip and the installer (at this version and the next), whose programs the packaged
# scenarios run, as the test command's build step makes them.
scripts/package.sh --into build/packages zip msi msi-next >/dev/null

# The Windows build's tests and the suite's Windows scenarios, each Wine prefix booted by its
# first user (tests/checks, tests/desktop).
ctest --preset dev -R '^windows:' "$@"
