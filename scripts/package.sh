#!/usr/bin/env bash
# Builds what users install, into dist/: the Debian package (dorvane_<version>_amd64.deb, from the
# release build) and the Windows zip (Dorvane-<version>-windows-x64.zip, cross-built with
# MinGW-w64). Usage: scripts/package.sh [deb|zip]...   (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=(deb zip)
mkdir -p dist

# Packs a build into a folder of its own (CPack's work folder is not shared with another build
# packing at the same time), then puts the package in dist/.
pack() {
  rm -rf "$1/packages"
  (cd "$1" && cpack -G "$2" -B "$PWD/packages" >/dev/null)
  find "$1/packages" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.zip' \) -exec cp {} dist/ \;
}

for artefact in "${wanted[@]}"; do
  case "$artefact" in
    deb)
      scripts/install-deps.sh build linux package
      cmake --preset release >/dev/null
      cmake --build --preset release
      pack build/release DEB
      ;;
    zip)
      scripts/install-deps.sh build windows package
      cmake --preset windows >/dev/null
      cmake --build --preset windows --target Dorvane
      pack build/windows ZIP
      ;;
    *) echo "package: unknown artefact '$artefact' (deb or zip)" >&2; exit 2 ;;
  esac
done
ls -l dist/
