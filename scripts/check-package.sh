#!/usr/bin/env bash
# Checks the packages that scripts/package.sh made, as each system's tools see them.
#   scripts/check-package.sh [--in DIR] [deb|rpm|zip|msi]...   (all four in dist/ when none is named)
# - deb: lintian (no errors), and the desktop entry, the AppStream metainfo and the manual page,
#   each from the package itself;
# - rpm: rpmlint (with packaging/rpmlint.toml: no error, no warning), the same three files from
#   the RPM, and that it holds what the .deb holds but Debian's copyright and changelog, with the
#   licence where RPM keeps it instead;
# - zip and msi: that each holds the program, its help page (every file of docs/Dorvane), the
#   licence and the README, and nothing else; and that the installer is per user, upgrades older
#   versions and refuses to replace a newer one.
set -euo pipefail
cd "$(dirname "$0")/.."
in=dist
if [ "${1:-}" = "--in" ]; then
  in=$2
  shift 2
fi
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || wanted=(deb rpm zip msi)
# The tools come from the package-check group (scripts/install-deps.sh package-check, which the
# test command runs first); this script only checks, and installs nothing.
for tool in lintian rpmlint rpm desktop-file-validate appstreamcli man msiinfo msiextract unzip; do
  command -v "$tool" >/dev/null ||
    { echo "no $tool: run scripts/install-deps.sh package-check first"; exit 1; }
done
version=$(sed -n 's/^project(Dorvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# The one file of a package, or a failure that names what is missing.
package_file() {
  [ -f "$in/$1" ] || { echo "no $in/$1: make it first (scripts/package.sh --into $in)"; exit 1; }
  echo "$in/$1"
}
# The desktop entry, the metainfo and the manual, as unpacked into a root.
check_linux_files() {
  echo "-- desktop-file-validate"
  desktop-file-validate "$1/usr/share/applications/io.github.dorvane.Dorvane.desktop"
  echo "-- appstreamcli validate"
  appstreamcli validate --no-net --explain "$1"/usr/share/metainfo/io.github.dorvane.Dorvane.metainfo.xml
  echo "-- man"
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1/usr/share/man/man1/dorvane.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$warnings"; exit 1; }
}
# What the Windows packages hold, under a folder ("" for none).
windows_files() {
  (printf '%s\n' Dorvane.exe LICENSE.txt README.txt
    (cd docs/Dorvane && find . -type f | sed 's|^\./|help/|')) | sed "s|^|$1|" | sort
}
same_or_fail() {
  [ "$1" = "$2" ] || { diff <(echo "$1") <(echo "$2"); echo "$3"; exit 1; }
}

for kind in "${wanted[@]}"; do
  case "$kind" in
    deb)
      deb=$(package_file "dorvane_${version}_amd64.deb")
      mkdir "$root/deb"
      dpkg -x "$deb" "$root/deb"
      echo "-- lintian"
      # Warnings and notes are shown; an error fails the check.
      lintian --fail-on error --info "$deb"
      check_linux_files "$root/deb"
      ;;
    rpm)
      rpm=$(package_file "dorvane-${version}-1.x86_64.rpm")
      echo "-- rpmlint"
      rpmlint -c packaging/rpmlint.toml "$rpm" | tee "$root/rpmlint"
      grep -q ' 0 errors, 0 warnings' "$root/rpmlint" || { echo "rpmlint found faults"; exit 1; }
      mkdir "$root/rpm"
      rpm2cpio "$rpm" | (cd "$root/rpm" && cpio -idm --quiet)
      check_linux_files "$root/rpm"
      echo "-- the RPM against the .deb"
      deb=$(package_file "dorvane_${version}_amd64.deb")
      # The files of each, not the folders.
      rpm_files=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | awk '$1 ~ /^-/ { print $2 }' | sort)
      deb_files=$(dpkg -c "$deb" | awk '$1 ~ /^-/ { sub(/^\./, "", $6); print $6 }' |
        grep -v '^/usr/share/doc/dorvane/' | (cat; echo /usr/share/licenses/dorvane/LICENSE) | sort)
      same_or_fail "$deb_files" "$rpm_files" "the RPM does not hold what the .deb holds"
      echo "-- the RPM's requirements, from the binary's libraries"
      requires=$(rpm -qp --requires "$rpm")
      echo "$requires"
      echo "$requires" | grep -qx 'libX11.so.6()(64bit)' || { echo "no libX11 found"; exit 1; }
      if echo "$requires" | grep -v '^rpmlib(' | grep -qv -e '\.so' -e '^rtld('; then
        echo "a requirement that is no library"; exit 1
      fi
      ;;
    zip)
      zip=$(package_file "Dorvane-${version}-windows-x64.zip")
      folder=$(basename "$zip" .zip)
      same_or_fail "$(windows_files "$folder/")" "$(unzip -Z1 "$zip" | grep -v '/$' | sort)" \
        "the zip holds other files"
      ;;
    msi)
      msi=$(package_file "Dorvane-${version}-windows-x64.msi")
      echo "-- the installer's files"
      same_or_fail "$(windows_files "")" "$(msiextract --list "$msi" | sed 's|\\|/|g; s|^.*/Dorvane/||' | sort)" \
        "the installer holds other files"
      echo "-- per user, with no administrator's rights"
      msiinfo export "$msi" Property | tr -d '\r' >"$root/properties"
      if grep -q '^ALLUSERS' "$root/properties"; then echo "ALLUSERS is set"; exit 1; fi
      # Word count 10: compressed files (2), installed with no elevation (8).
      msiinfo suminfo "$msi" | grep -qx 'Source: 10 (a)' || { echo "the installer asks for elevation"; exit 1; }
      grep -qx "ProductVersion	$version" "$root/properties" || { echo "not version $version"; exit 1; }
      echo "-- the Start menu's shortcut, with the icon"
      msiinfo export "$msi" Shortcut | tr -d '\r' |
        grep -Pq '^DorvaneShortcut\tProgramMenuFolder\tDorvane\tStartMenuShortcut\t\[INSTALLDIR\]Dorvane\.exe\t.*\tDorvane\.ico\t' ||
        { echo "no shortcut to the program with its icon"; exit 1; }
      echo "-- the major upgrade"
      # Older versions are removed (up to this one, not included); a newer one is detected and
      # stops the installation with a message.
      msiinfo export "$msi" Upgrade | tr -d '\r' | grep -Pq "^\{[-0-9A-F]+\}\t\t$version\t\t1\t\tWIX_UPGRADE_DETECTED$" ||
        { echo "no upgrade of older versions"; exit 1; }
      msiinfo export "$msi" LaunchCondition | tr -d '\r' | grep -q '^NOT WIX_DOWNGRADE_DETECTED	A newer version of Dorvane is already installed' ||
        { echo "a newer version is not refused"; exit 1; }
      ;;
    *) echo "check-package: unknown package '$kind' (deb, rpm, zip or msi)" >&2; exit 2 ;;
  esac
done
echo "package checks passed: ${wanted[*]} in $in"
