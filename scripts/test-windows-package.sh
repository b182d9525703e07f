#!/usr/bin/env bash
# Tests the Windows zip under Wine as a user gets it: unpacked into a folder whose name has a
# space, Dorvane.exe started from there, its Help opening the page beside it, and its command
# line (a table of cases: the first ticks, the mark, the message box, the exit status). Needs the
# zip (scripts/package.sh zip) and the probe from the Windows build (scripts/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

scripts/install-deps.sh windows wine desktop-test package
build=$PWD/build/windows
probe_exe=$build/backends/win32/dorvane_probe.exe
zip=$(ls dist/Dorvane-*-windows-x64.zip)
[ -x "$probe_exe" ] || cmake --build --preset windows --target dorvane_probe
run=$build/package-run
rm -rf "$run"
mkdir -p "$run/Program Files"
unzip -q "$zip" -d "$run/Program Files"
folder=$run/Program\ Files/$(basename "$zip" .zip)
exe=$folder/Dorvane.exe

export WINEPREFIX=$build/wine-package WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

source scripts/wine-checks.sh
trap stop_all EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$run/display" \
  >"$run/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$run/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$run/display")"
openbox --sm-disable >"$run/openbox.log" 2>&1 &
openbox_pid=$!
boot_wine_prefix

set +e  # a failed step is counted and reported, and the run goes on
ended() { [ -s "$run/clock.status" ]; }

launch() {  # words after the program's name
  rm -f "$run/clock.status"
  (
    cd "$folder" && wine "$exe" "$@" >"$run/clock.log" 2>&1
    echo $? >"$run/clock.status"
  ) &
  clock_pid=$!
}
stop_clock() {
  wine taskkill /im Dorvane.exe >/dev/null 2>&1
  wait_for 10 ended
}


echo "== The zip under Wine"
expect "the zip holds the program, the help page, LICENSE.txt and README.txt" \
  "$(cd "$folder" && find . -type f | sort | tr '\n' ' ')" \
  "./Dorvane.exe ./LICENSE.txt ./README.txt ./help/index.html ./help/screenshot.png "

echo "-- Help opens the page beside the program"
launch
check "the clock shows" wait_for 20 shown
open_menu
xdotool mousemove $((ml + 40)) $(($(row_top 13) + item_height / 2)) sleep 0.1 click 1
check "the browser is asked to open a page" wait_for 10 test -s "$run/opened.txt"
opened=$(head -n1 "$run/opened.txt" 2>/dev/null)
# Wine's bridge to the desktop's browser hands it the Unix path behind drive Z:.
expect "its address is the help page beside the program" "$opened" \
  "file://$(sed 's| |%20|g' <<<"$folder")/help/index.html"
stop_clock

echo "-- The command line"
# words | label after the first tick | the mark | the warning first
start_cases=(
  "25|24:59|Custom time|no"
  "\$1E|29:59|30 Minutes|no"
  "0|0:|Custom time|yes"
  "-5|5:|Custom time|yes"
)
for case in "${start_cases[@]}"; do
  IFS='|' read -r words first mark warns <<<"$case"
  launch $words
  if [ "$warns" = yes ]; then
    check "$words: the warning opens first" wait_for 20 dialog_open
    box=$(probe dialog)
    check "$words: the warning's text" grep -q '^control=Static:You should input a >0Countdown minutes!$' <<<"$box"
    expect "$words: titled Dorvane" "$(fact title "$box")" Dorvane
    xdotool key Return
    wait_for 5 dialog_closed
  fi
  check "$words: the clock shows" wait_for 20 shown
  if [ "$warns" = yes ]; then
    # The overrun, counted up in red from the chosen time (once the first tick has come: a warning
    # answered at once may close before it).
    check "$words: counting from ${first}N" wait_for 3 label_starts_with "$first"
  else
    check "$words: $first at the first tick" wait_for 5 label_is "$first"
  fi
  open_menu
  expect "$words: the mark" "$(marked_row)" "$mark"
  close_menu
  stop_clock
done

# words | status | the box's first line
answer_cases=(
  "--help|0|Usage: Dorvane.exe [MINUTES]"
  "--version|0|Dorvane 1.3"
  "--bogus|2|Dorvane.exe: unknown option '--bogus'"
  "abc|2|Dorvane.exe: not a number of minutes: 'abc'"
  "25 30|2|Dorvane.exe: only one number of minutes, not also '30'"
)
for case in "${answer_cases[@]}"; do
  IFS='|' read -r words status line <<<"$case"
  launch $words
  check "$words: a message box opens" wait_for 20 dialog_open
  box=$(probe dialog)
  expect "$words: titled Dorvane" "$(fact title "$box")" Dorvane
  text=$(sed -n 's/^control=Static:\(..*\)/\1/p' <<<"$box" | head -n1)  # past the icon
  expect "$words: its first line" "${text%%|*}" "$line"
  [ "$status" = 2 ] && check "$words: then the usage" grep -q '|Usage: Dorvane.exe \[MINUTES\]|' <<<"$text"
  expect "$words: no clock" "$(fact forms "$(probe count)")" 0
  xdotool key Return
  check "$words: the program ends" wait_for 10 ended
  expect "$words: exit status" "$(cat "$run/clock.status" 2>/dev/null)" "$status"
done

echo "Windows zip checks took $((SECONDS - started)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
