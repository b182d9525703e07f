#!/usr/bin/env bash
# Builds the Linux program and starts the clock on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build linux
cmake --preset release >/dev/null
cmake --build --preset release --target Dorvane
exec build/release/Dorvane
