#!/usr/bin/env bash
# Builds what users install, into dist/: from the release build the Debian package
# (dorvane_<version>_amd64.deb) and the RPM (dorvane-<version>-1.x86_64.rpm); from the Windows
# build (cross-built with MinGW-w64) the zip (Dorvane-<version>-windows-x64.zip) and the installer
# (Dorvane-<version>-windows-x64.msi, made by wixl from packaging/Dorvane.wxs).
#   scripts/package.sh [--into DIR] [deb|rpm|zip|msi|msi-next]...   (deb rpm zip msi when none is named)
# --into puts the packages in DIR instead of dist/ (the test command makes them into its build).
# msi-next is the same installer with the next patch version, from the same build (its README
# names that version): what trying an upgrade needs.
set -euo pipefail
cd "$(dirname "$0")/.."
into=dist
if [ "${1:-}" = "--into" ]; then
  into=$2
  shift 2
fi
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=(deb rpm zip msi)
mkdir -p "$into"
into=$(cd "$into" && pwd)

# Packs a build into a folder of its own for each generator (CPack's work folder is not shared
# with another build packing at the same time), then puts the package in the output folder.
pack() {
  local work="$1/packages-$2"
  rm -rf "$work"
  (cd "$1" && cpack -G "$2" -B "$PWD/packages-$2" >/dev/null)
  find "$work" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.rpm' -o -name '*.zip' \) \
    -exec cp {} "$into/" \;
}

release_build() {
  scripts/install-deps.sh build linux package
  cmake --preset release >/dev/null
  cmake --build --preset release
}

# The Windows build, under the lock every user of its folder takes (the desktop suite builds the
# programs it runs there).
windows_build() {
  scripts/install-deps.sh build windows package
  cmake --preset windows >/dev/null
  flock build/windows/build.lock cmake --build --preset windows --target Dorvane
}

# The installer, from what the zip holds (the build's install tree), at the version given; the
# README names that version.
msi() {
  local version=$1 tree=build/windows/msi-tree
  rm -rf "$tree"
  cmake --install build/windows --prefix "$tree" >/dev/null
  sed -i "1s/^Dorvane $(project_version) /Dorvane $version /" "$tree/README.txt"
  cp resources/icon/Dorvane.ico "$tree/../msi-icon.ico"
  # wixl finds the files from the folder it runs in.
  (cd "$tree" && wixl --arch x64 -D Version="$version" -D Tree=. -D Icon=../msi-icon.ico \
    -o "$into/Dorvane-$version-windows-x64.msi" "$OLDPWD/packaging/Dorvane.wxs")
}

project_version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt
}

for artefact in "${wanted[@]}"; do
  case "$artefact" in
    deb) release_build; pack build/release DEB ;;
    rpm) release_build; pack build/release RPM ;;
    zip) windows_build; pack build/windows ZIP ;;
    msi) windows_build; msi "$(project_version)" ;;
    msi-next)
      windows_build
      IFS=. read -r major minor patch <<<"$(project_version)"
      msi "$major.$minor.$((patch + 1))"
      ;;
    *) echo "package: unknown artefact '$artefact' (deb, rpm, zip, msi or msi-next)" >&2; exit 2 ;;
  esac
done
ls -l "$into"/
