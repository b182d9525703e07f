#!/bin/sh
# Runs a command under the project's Wine settings: a 64-bit prefix (WINEPREFIX, which the caller
# chooses), no debug output, no offer to install Mono or Gecko, no menu entries made for the
# desktop and no bus for game controllers (Wine's polls for them about 1,600 times a second, 2-3 %
# of a core for as long as the session lasts). Every use of Wine in the project goes through here, e.g.
#   WINEPREFIX=$PWD/build/windows/wine scripts/wine.sh wineboot --init
# or, sourced by a bash script, for every Wine program it starts: source scripts/wine.sh
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winebus.sys=d"
[ $# -eq 0 ] || exec "$@"
