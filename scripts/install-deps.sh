#!/usr/bin/env bash
# Installs the Debian packages a task needs, once: nothing is fetched when they are all there.
# Usage: scripts/install-deps.sh GROUP...
#   (groups: build fuzz linux desktop-test windows wine bench package package-check)
set -euo pipefail

packages_of() {
  case "$1" in
    build) echo "cmake make g++ googletest libgtest-dev clang-format" ;;
    fuzz) echo "clang libclang-rt-14-dev" ;;
    linux) echo "libfltk1.3-dev libx11-dev libxext-dev libxft-dev libxdamage-dev libxres-dev libxinerama-dev libxrandr-dev libxcb1-dev libxfixes-dev libxcursor-dev libxrender-dev libfontconfig-dev libfreetype-dev lld xdg-utils" ;;
    desktop-test) echo "xvfb xdotool x11-utils imagemagick openbox fonts-dejavu-core libxtst-dev strace mutter kwin-x11 kwin-style-breeze xfwm4 dbus-daemon xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils evince mpv xsettingsd kwin-wayland xwayland gnome-shell python3-dbus python3-gi gir1.2-gtk-4.0 unzip i3lock" ;;
    windows) echo "g++-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-win32 binutils-mingw-w64-x86-64" ;;
    wine) echo "wine wine64 fonts-wine libxml2-utils" ;;
    package) echo "dpkg-dev zip rpm wixl" ;;
    package-check) echo "lintian desktop-file-utils appstream man-db librsvg2-bin icoutils rpmlint msitools" ;;
    bench) echo "gtimer stopwatch kteatime trayer dbus-x11 time gnuplot-nox" ;;
    *) echo "install-deps: unknown group '$1'" >&2; return 1 ;;
  esac
}

missing=()
for group in "$@"; do
  for package in $(packages_of "$group"); do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
