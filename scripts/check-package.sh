#!/usr/bin/env bash
# Checks the Debian package in dist/ the way Debian's tools see it: lintian (no errors), the
# desktop entry, the AppStream metainfo and the manual page, each from the package itself; and that
# the Windows zip holds the program, its help page (every file of docs/Dorvane), the licence and
# the README, and nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package-check
deb=$(ls dist/dorvane_*_amd64.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

echo "-- lintian"
# Warnings and notes are shown; an error fails the check.
lintian --fail-on error --info "$deb"
echo "-- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/dorvane.desktop"
echo "-- appstreamcli validate"
appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml
echo "-- man"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/dorvane.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
echo "-- the zip"
zip=$(ls dist/Dorvane-*-windows-x64.zip)
folder=$(basename "$zip" .zip)
held=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
wanted=$( (printf '%s\n' Dorvane.exe LICENSE.txt README.txt
  (cd docs/Dorvane && find . -type f | sed 's|^\./|help/|')) | sed "s|^|$folder/|" | sort)
[ "$held" = "$wanted" ] || { diff <(echo "$wanted") <(echo "$held"); echo "the zip holds other files"; exit 1; }
echo "package checks passed: $deb $zip"
