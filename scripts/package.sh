#!/usr/bin/env bash
# Builds what users install, into dist/: the Debian package (dorvane_<version>_amd64.deb, from the
# release build) and the Windows zip (Dorvane-<version>-windows-x64.zip, cross-built with
# MinGW-w64). Usage: scripts/package.sh [deb|zip]...   (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=(deb zip)
mkdir -p dist

for artefact in "${wanted[@]}"; do
  case "$artefact" in
    deb)
      scripts/install-deps.sh build linux package
      cmake --preset release >/dev/null
      cmake --build --preset release
      (cd build/release && cpack -G DEB -B "$PWD/../../dist" >/dev/null)
      ;;
    zip)
      scripts/install-deps.sh build windows package
      cmake --preset windows >/dev/null
      cmake --build --preset windows --target Dorvane
      (cd build/windows && cpack -G ZIP -B "$PWD/../../dist" >/dev/null)
      ;;
    *) echo "package: unknown artefact '$artefact' (deb or zip)" >&2; exit 2 ;;
  esac
done
rm -rf dist/_CPack_Packages
ls -l dist/
