#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 and tests it under Wine the way a user works it: a fresh
# Wine prefix, Xvfb with openbox, the real Dorvane.exe driven with xdotool, and dorvane_probe, our
# console program that reads what Windows itself reports about the windows, dialogs and resources.
# Screenshots of the run are left in build/windows/wine-run/.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

scripts/install-deps.sh build windows wine desktop-test
cmake --preset windows >/dev/null
cmake --build --preset windows

build=$PWD/build/windows
run=$build/wine-run
exe=$build/backends/win32/Dorvane.exe
probe_exe=$build/backends/win32/dorvane_probe.exe
rm -rf "$run"
mkdir -p "$run"

export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

source scripts/wine-checks.sh
trap stop_all EXIT

echo "== Desktop: Xvfb, openbox and a fresh Wine prefix"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$run/display" \
  >"$run/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$run/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$run/display")"
# openbox as users run it: its default configuration, click-to-focus and Alt+F4 included.
openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$run/openbox.log" 2>&1 &
openbox_pid=$!
boot_wine_prefix

echo "== Core tests under Wine"
core_tests=0
ctest --preset windows || core_tests=$?

echo "== The program under Wine"
set +e  # a failed step is counted and reported, and the run goes on
label_changes() {  # the clock ticks on: the label differs after a little more than a second
  local before
  before=$(label)
  sleep 1.2
  [ "$(label)" != "$before" ]
}
pixels() { probe pixels | tr '\n' ' '; }
count_of() { sed -n "s/.*\b$1=\([0-9]*\).*/\1/p" <<<"$2"; }
shot() { import -window root "$run/$1.png"; }

start_clock() {
  rm -f "$run/clock.status"
  (
    wine "$exe" >"$run/clock.log" 2>&1
    echo $? >"$run/clock.status"
  ) &
  clock_pid=$!
  wait_for 20 shown
}

row_index() {
  local i
  for i in "${!rows[@]}"; do [ "${rows[$i]}" = "$1" ] && echo "$i" && return; done
}
choose() {  # caption: opens the menu and clicks the row
  open_menu
  xdotool mousemove $((ml + 40)) $(($(row_top "$(row_index "$1")") + item_height / 2)) sleep 0.1 click 1
}
ok_button_height() {
  local l t r b
  IFS=, read -r l t r b <<<"$(sed -n 's/^button_rect=OK://p' <<<"$(probe dialog)")"
  echo $((b - t))
}
centred() {  # the dialog's rect lies in the middle of the screen, to a pixel or two
  local info rect screen l t r b w h
  info=$(probe dialog)
  IFS=, read -r l t r b <<<"$(fact rect "$info")"
  IFS=, read -r w h <<<"$(fact screen "$info")"
  [ $((l + r - w)) -ge -2 ] && [ $((l + r - w)) -le 2 ] && [ $((t + b - h)) -ge -2 ] &&
    [ $((t + b - h)) -le 2 ]
}

expect "core tests under Wine" "$core_tests" 0

echo "-- The program file"
resources=$(probe resources "$(winepath -w "$exe")")
expect "icon MAINICON: 16, 32, 48 and 256 pixels" "$(fact icon_images "$resources")" 4
check "icon 48x48, 32-bit" grep -q '^icon=48x48x32$' <<<"$resources"
expect "version 1.3" "$(fact file_version "$resources")" 1.3.0.0
expect "product name" "$(fact ProductName "$resources")" Dorvane
expect "manifest" "$(fact manifest "$resources")" 1
# Windows ignores a DPI setting outside its namespace, and refuses to start a program whose
# manifest is not well-formed; Wine does neither.
manifest_setting() {  # element namespace
  xmllint --xpath "string(//*[local-name()='$1' and namespace-uri()='$2'])" \
    backends/win32/Dorvane.manifest 2>/dev/null
}
expect "manifest: per-monitor DPI v2, else v1 (Windows 10)" \
  "$(manifest_setting dpiAwareness http://schemas.microsoft.com/SMI/2016/WindowsSettings)" \
  "PerMonitorV2, PerMonitor"
expect "manifest: per-monitor DPI (Windows 8.1), the system's DPI before" \
  "$(manifest_setting dpiAware http://schemas.microsoft.com/SMI/2005/WindowsSettings)" true/pm
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' |
  sort | tr '\n' ' ')
expect "imports only system DLLs" "$imports" "gdi32.dll kernel32.dll msvcrt.dll ole32.dll shell32.dll user32.dll "
check "sets up COM for ShellExecute (CoInitializeEx, CoUninitialize)" bash -c \
  "x86_64-w64-mingw32-objdump -p '$exe' | grep -q CoInitializeEx && x86_64-w64-mingw32-objdump -p '$exe' | grep -q CoUninitialize"

echo "-- Start-up and the floating window"
start_clock
# Labels seen over the first seconds, each once: "Label1" until the first tick, then 0:1, 0:2, …
seen=""
for _ in $(seq 12); do
  text=$(label)
  [ "${seen##* }" = "$text" ] || seen="$seen $text"
  [[ "$seen" == *" 0:2"* ]] && break
  sleep 0.15
done
check "ticks from 0:1 upward (seen:$seen)" bash -c "[[ '$seen' =~ ^(\ Label1)?\ 0:1\ 0:2$ ]]"
window=$(probe window)
expect "rect in the bottom-right corner" "$(fact rect "$window")" 1220,1000,1280,1024
expect "borderless popup" "$(fact popup "$window")" 1
expect "WS_EX_TOPMOST" "$(fact topmost "$window")" 1
expect "WS_EX_LAYERED" "$(fact layered "$window")" 1
expect "alpha 150" "$(fact alpha "$window")" 150
expect "colour key black" "$(fact key "$window")" 000000
expect "alpha and colour key both in force" "$(fact layered_flags "$window")" 3
expect "owned by the application window" "$(fact owner_class "$window")" TApplication
expect "the owner is hidden" "$(fact owner_visible "$window")" 0
expect "the owner has WS_EX_TOOLWINDOW" "$(fact owner_toolwindow "$window")" 1
expect "application title from the file name" "$(fact owner_text "$window")" Dorvane
x_window=$(xdotool search --name '^Form1$' | head -n1)
check "X: above and skip-taskbar" \
  bash -c "xprop -id $x_window _NET_WM_STATE | grep -q ABOVE && xprop -id $x_window _NET_WM_STATE | grep -q SKIP_TASKBAR"
expect "X: opacity 150/255" "$(xprop -id "$x_window" _NET_WM_WINDOW_OPACITY | sed 's/.* = //')" \
  2526451350

colours=$(pixels)
check "counts up in red on clBtnFace ($colours)" bash -c "[ $(count_of red "$colours") -gt 20 ] &&
  [ $(count_of blue "$colours") -eq 0 ] && [ $(count_of face "$colours") -gt 900 ]"
shot start
crop_clock clock-dpi96  # the text at 96 DPI, for the other densities

echo "-- The keyboard stays with the program the user types in"
wine notepad >/dev/null 2>&1 &
wait_for 20 bash -c "xdotool search --onlyvisible --name Notepad >/dev/null"
sleep 0.5
xdotool mousemove 300 300 click 1
sleep 0.5
typed_text=abcdefghijklmnopqrstuvwxyz0123456789abcd
xdotool type --delay 125 "$typed_text"  # 5 s, the clock raising itself each second
expect "every key reaches Notepad while the clock ticks" "$(fact typed "$(probe typed Notepad)")" \
  "$typed_text"
wine taskkill /f /im notepad.exe >/dev/null 2>&1
wait_for 5 bash -c "! xdotool search --onlyvisible --name Notepad >/dev/null"

echo "-- The context menu"
open_menu
menu_row_96=$item_height  # for the other densities
expect "the menu stays on the screen" "$((mr <= 1280 && mb <= 1024 && ml >= 0 && mt >= 0))" 1
expect "the mark on 45 Minutes at start" "$(marked_row)" "45 Minutes"
check "the clock ticks while the menu is open" label_changes
close_menu
choose "30 Minutes"
check "a preset: 29:59 at the next tick" wait_for 3 label_is 29:59
colours=$(pixels)
check "in blue ($colours)" bash -c "[ $(count_of blue "$colours") -gt 20 ] && [ $(count_of red "$colours") -eq 0 ]"
open_menu
expect "the mark on 30 Minutes" "$(marked_row)" "30 Minutes"
width_before=$((mr - ml))
close_menu

echo "-- Double-click"
sleep 1
before=$(label)
window_centre
xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 60 1
restarted() { [[ "$before" =~ ^29:([0-4][0-9]|5[0-7])$ ]] && wait_for 3 label_is 29:59; }
check "double-click restarts 30 minutes (from $before; 29:59 at the next tick)" restarted

echo "-- Custom time"
choose "Custom time"
check "the dialog opens" wait_for 5 dialog_open
dialog=$(probe dialog)
shot dialog
expect "title" "$(fact title "$dialog")" "Please enter the countdown number of minutes."
expect "prompt" "$(fact control "$dialog")" "Static:Countdown Minutes"
expect "opens with the selected minutes" "$(sed -n 's/^control=Edit://p' <<<"$dialog")" 30
expect "all text selected" "$(fact edit_selection "$dialog")" 0,2
expect "at most 255 characters" "$(fact edit_limit "$dialog")" 255
expect "the edit has the keyboard" "$(fact edit_focused "$dialog")" 1
expect "OK is the default button" "$(fact default_button "$dialog")" OK
check "Cancel button" grep -q '^control=Button:Cancel$' <<<"$dialog"
ok_button_96=$(ok_button_height)  # for the other densities
check "centred on the screen" centred
check "the clock ticks under the dialog" label_changes
check "the edit keeps the keyboard while the clock ticks" \
  bash -c "wine '$probe_exe' dialog 2>/dev/null | grep -q '^edit_focused=1$'"
xdotool type --delay 50 25
xdotool key Return
check "25 minutes: 24:59 at the next tick" wait_for 4 label_is 24:59
open_menu
expect "the mark on the custom row" "$(marked_row)" "Custom time"
check "its caption grew: Custom time (25)" [ $((mr - ml)) -gt "$width_before" ]
cp "$run/menu.png" "$run/menu-custom.png"
close_menu

choose "Custom time"
wait_for 5 dialog_open
expect "opens with 25" "$(sed -n 's/^control=Edit://p' <<<"$(probe dialog)")" 25
xdotool type --delay 50 1
xdotool key Return
check "1 minute: 0:59 at the next tick" wait_for 4 label_is 0:59
colours=$(pixels)
check "in green ($colours)" bash -c "[ $(count_of green "$colours") -gt 20 ] &&
  [ $(count_of blue "$colours") -eq 0 ] && [ $(count_of red "$colours") -eq 0 ]"

choose "Custom time"
wait_for 5 dialog_open
xdotool type --delay 50 0
xdotool key Return
check "0 minutes: the warning opens" wait_for 5 dialog_open
warning=$(probe dialog)
shot warning
expect "warning title" "$(fact title "$warning")" Dorvane
check "warning text" grep -q '^control=Static:You should input a >0Countdown minutes!$' <<<"$warning"
check "one OK button" bash -c "[ \"\$(grep -c '^control=Button:' <<<'$warning')\" = 1 ] &&
  grep -q '^control=Button:OK$' <<<'$warning'"
check "centred on the screen" centred
check "the clock ticks under the message box" label_changes
xdotool key Return
check "OK closes it" wait_for 3 dialog_closed
colours=$(pixels)
check "counting up in red after it ($(label); $colours)" bash -c "[[ '$(label)' =~ ^0:[0-9]+$ ]] &&
  [ $(count_of red "$colours") -gt 20 ] && [ $(count_of blue "$colours") -eq 0 ]"

open_menu
width_before=$((mr - ml))
close_menu
choose "Custom time"
wait_for 5 dialog_open
before=$(label)
xdotool type --delay 50 7
xdotool key Escape
check "Escape cancels" wait_for 3 dialog_closed
sleep 1.1
after=$(label)
check "cancelled: the count goes on ($before, then $after)" \
  bash -c "[ ${after#0:} -gt ${before#0:} ] && [[ '$after' =~ ^0: ]]"
open_menu
expect "cancelled: the mark stays" "$(marked_row)" "Custom time"
expect "cancelled: the caption stays" "$((mr - ml))" "$width_before"
close_menu

echo "-- About"
choose About
check "the about box opens" wait_for 5 dialog_open
about=$(probe dialog)
shot about
expect "about title" "$(fact title "$about")" Dorvane
check "about text" grep -q '^control=Static:About||Dorvane||version 1.3||www.example.com||$' <<<"$about"
xdotool key Return
wait_for 3 dialog_closed

echo "-- Help"
choose Help
check "the help page opens in the browser" wait_for 5 test -s "$run/opened.txt"
expect "its address: the page beside the program" "$(cat "$run/opened.txt" 2>/dev/null)" \
  "file://$build/backends/win32/help/index.html"

echo "-- Dragging"
window_centre
xdotool mousemove "$cx" "$cy" mousedown 3 mousemove_relative -- -60 -60 mouseup 3
wait_for 5 menu_shown
close_menu
expect "the right button does not drag" "$(fact rect "$(probe window)")" 1220,1000,1280,1024
drag_in_steps 5 -50 -40
expect "dragged 250 left and 200 up" "$(fact rect "$(probe window)")" 970,800,1030,824

echo "-- Moves made by the system"
x_window=$(xdotool search --name '^Form1$' | head -n1)
xdotool windowmove "$x_window" 400 300
wait_for 3 bash -c "wine '$probe_exe' window 2>/dev/null | grep -q '^rect=400,300,'"
expect "moved by the window system" "$(fact rect "$(probe window)")" 400,300,460,324
open_menu
check "then right-click opens the menu" menu_shown
close_menu
sleep 1
window_centre
xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 60 1
check "then double-click restarts the count (0:0 or 0:1)" wait_for 3 bash -c \
  "wine '$probe_exe' window 2>/dev/null | grep -qE '^label=0:[01]$'"
drag_in_steps 5 -10 -8
expect "then a drag moves it by the pointer's distance, no jump" "$(fact rect "$(probe window)")" \
  350,260,410,284

echo "-- The clock stays under its own open menu and boxes"
# In the middle of the screen, where the boxes open over it.
xdotool windowmove "$x_window" 610 500
wait_for 3 bash -c "wine '$probe_exe' window 2>/dev/null | grep -q '^rect=610,500,'"
open_menu
sleep 2.3
expect "after two ticks Windows stacks the menu above the clock" "$(fact stacking "$(probe stacking)")" "#32768,TForm"
close_menu
choose About
wait_for 5 dialog_open
sleep 2.3
expect "after two ticks Windows stacks the about box above the clock" \
  "$(fact stacking "$(probe stacking)")" "#32770,TForm"
colours=$(pixels)
check "the box's pixels over the clock are intact: no digit shows ($colours)" \
  bash -c "[ $(count_of red "$colours") -eq 0 ] && [ $(count_of blue "$colours") -eq 0 ] && [ $(count_of green "$colours") -eq 0 ]"
expect "the clock still stays on top" "$(fact topmost "$(probe window)")" 1
shot under-about
xdotool key Return
wait_for 3 dialog_closed

echo "-- Long counts fit the label"
ink_inside() {  # the text's colours keep off the label's edges
  local colours
  colours=$(pixels)
  [ "$(count_of ink_left "$colours")" -ge 2 ] &&
    [ "$(count_of ink_right "$colours")" -le $(($(count_of width "$colours") - 3)) ]
}
for minutes in 120 2147483647; do
  choose "Custom time"
  wait_for 5 dialog_open
  xdotool type --delay 50 "$minutes"
  xdotool key Return
  wait_for 3 dialog_closed
  sleep 1.3
  check "$minutes minutes: every digit inside the label ($(label); $(pixels))" ink_inside
  shot "long-$minutes"
done

echo "-- Every box and the dialog close every way"
# Opens the box, closes it one way; a message box then means OK, the dialog Cancel.
open_box() {  # about|warning|dialog
  case $1 in
    about) choose About ;;
    warning)
      choose "Custom time"
      wait_for 5 dialog_open
      xdotool type --delay 50 0
      xdotool key Return
      wait_for 3 dialog_closed
      ;;
    dialog) choose "Custom time" ;;
  esac
  wait_for 5 dialog_open
  [ "$1" = dialog ] && xdotool type --delay 50 7
  return 0
}
press_button() {  # caption
  local rect bl bt br bb
  rect=$(sed -n "s/^button_rect=$1://p" <<<"$(probe dialog)")
  IFS=, read -r bl bt br bb <<<"$rect"
  xdotool mousemove $(((bl + br) / 2)) $(((bt + bb) / 2)) click 1
}
close_box() {  # way
  local box_x
  case $1 in
    OK | Cancel) press_button "$1" ;;
    Enter) xdotool key Return ;;
    Esc) xdotool key Escape ;;
    Alt+F4) xdotool key alt+F4 ;;
    WM_CLOSE) probe close-dialog >/dev/null ;;
    close-button)
      box_x=$(xdotool search --onlyvisible --name "^$(fact title "$(probe dialog)")\$" | tail -n1)
      eval "$(xwininfo -id "$box_x" | sed -n 's/^ *Absolute upper-left X: */bx=/p; s/^ *Absolute upper-left Y: */by=/p; s/^ *Width: */bw=/p')"
      xdotool mousemove $((bx + bw - 9)) $((by - 10)) click 1
      ;;
  esac
}
for box in about warning dialog; do
  ways="OK Enter Esc close-button Alt+F4 WM_CLOSE"
  [ $box = dialog ] && ways="Cancel Esc close-button Alt+F4 WM_CLOSE OK"
  for way in $ways; do
    open_box $box
    close_box "$way"
    closed=no
    wait_for 3 dialog_closed && sleep 0.3 && dialog_closed && closed=yes
    if [ $box = dialog ] && [ "$way" != OK ]; then
      sleep 1.2
      check "$box, $way: closed, means Cancel (label $(label))" \
        bash -c "[ $closed = yes ] && [[ '$(label)' != 6:5* ]]"
    elif [ $box = dialog ]; then
      expect "$box, $way: closed" $closed yes
      check "$box, $way: means OK, 7 minutes (6:5x)" wait_for 3 bash -c \
        "wine '$probe_exe' window 2>/dev/null | grep -qE '^label=6:5[0-9]$'"
    else
      check "$box, $way: closed, and the clock goes on" bash -c "[ $closed = yes ]" &&
        [ "$way" = OK ] && check "$box: the clock ticks after it" label_changes
    fi
  done
done

echo "-- A monitor of another density: WM_DPICHANGED (from the probe; Wine never sends it)"
# As Windows sends it when the clock's monitor goes to 150 %: the new density and the rectangle
# of the clock's size at it, in the corner of that monitor.
probe dpi-changed 144 1190 988 1280 1024 >/dev/null
expect "takes the suggested rectangle: 90 x 36" "$(fact rect "$(probe window)")" 1190,988,1280,1024
sleep 1.2  # and the next tick draws at that size too
crop_clock clock-dpi-changed-144
check "the text 1.5 times as tall ($(ink_height "$run/clock-dpi96.png") at 96 DPI, now $(ink_height "$run/clock-dpi-changed-144.png"))" \
  scaled_by "$(ink_height "$run/clock-dpi-changed-144.png")" "$(ink_height "$run/clock-dpi96.png")" 150
check "the text rendered at 144 DPI, not stretched (edge softness $(edge_softness "$run/clock-dpi-changed-144.png"), 96 DPI $(edge_softness "$run/clock-dpi96.png"))" \
  rendered_not_stretched "$run/clock-dpi-changed-144.png" "$run/clock-dpi96.png"
dragged_from_new_place() {  # 50 x 40 up and left from 1190,988 (the units differ from the
  # pointer's pixels on a monitor of another density than the primary's: a few pixels behind)
  IFS=, read -r l t r b <<<"$(fact rect "$(probe window)")"
  [ $((r - l)) = 90 ] && [ $((b - t)) = 36 ] && within "$l" 1140 6 && within "$t" 948 6
}
drag_in_steps 5 -10 -8
check "then a drag moves it from its new place by the pointer's distance, still 90 x 36" \
  dragged_from_new_place
probe dpi-changed 96 1180 960 1240 984 >/dev/null
expect "back at 96 DPI: 60 x 24" "$(fact rect "$(probe window)")" 1180,960,1240,984

echo "-- The monitors change: WM_DISPLAYCHANGE (from the probe; Wine's monitors stay as they are)"
# The probe moves the clock to where an unplugged monitor was, then broadcasts what Windows sends
# every window once the new layout is in force.
probe move 3000 2000 >/dev/null
expect "moved off every monitor" "$(fact rect "$(probe window)")" 3000,2000,3060,2024
probe display-changed >/dev/null
check "comes back to the primary monitor's bottom-right corner" \
  wait_for 3 x_rect_is 1220,1000,1280,1024
probe move 1250 1010 >/dev/null
probe display-changed >/dev/null
sleep 0.5
expect "partly on the monitor: stays where it is" "$(x_rect)" 1250,1010,1310,1034
probe move 1000 900 >/dev/null  # whole again, for the menu

echo "-- Exit"
choose Exit
check "the process ends" wait_for 5 test -s "$run/clock.status"
expect "exit status 0" "$(cat "$run/clock.status" 2>/dev/null)" 0
expect "no window left" "$(fact forms "$(probe count)")" 0

# Another density: LogPixels is read when the desktop starts, so the Wine session starts again.
at_density() {  # dpi
  wineserver -k
  wineserver -w
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  start_clock
}
# value grew with the density by three quarters of its growth at least: Wine scales the fonts of
# menus and dialogs but not every fixed margin in them.
grown_with() { [ $(($1 * 400)) -ge $(($2 * (400 + 3 * ($3 - 100)))) ]; }  # value value-at-96 percent
# The clock, its text, menu and dialog laid out for the density, and back in the corner when lost.
density_checks() {  # dpi
  local dpi=$1 percent=$(($1 * 100 / 96)) width=$((60 * $1 / 96)) height=$((24 * $1 / 96))
  local corner="$((1280 - width)),$((1024 - height)),1280,1024"
  expect "$width x $height in the primary's corner" "$(fact rect "$(probe window)")" "$corner"
  wait_for 3 label_is 0:2
  crop_clock "clock-dpi$dpi"
  shot "dpi$dpi"
  check "the text $percent % as tall ($(ink_height "$run/clock-dpi$dpi.png"), at 96 DPI $(ink_height "$run/clock-dpi96.png"))" \
    scaled_by "$(ink_height "$run/clock-dpi$dpi.png")" "$(ink_height "$run/clock-dpi96.png")" "$percent"
  check "the text rendered at $dpi DPI, not stretched (edge softness $(edge_softness "$run/clock-dpi$dpi.png"), at 96 DPI $(edge_softness "$run/clock-dpi96.png"))" \
    rendered_not_stretched "$run/clock-dpi$dpi.png" "$run/clock-dpi96.png"
  open_menu
  check "the menu's rows grow with the density ($item_height, at 96 DPI $menu_row_96)" \
    grown_with "$item_height" "$menu_row_96" "$percent"
  close_menu
  choose "Custom time"
  wait_for 5 dialog_open
  check "the dialog's buttons grow with it ($(ok_button_height), at 96 DPI $ok_button_96)" \
    grown_with "$(ok_button_height)" "$ok_button_96" "$percent"
  check "the dialog centred on the screen" centred
  xdotool key Escape
  wait_for 3 dialog_closed
  probe move 3000 2000 >/dev/null
  probe display-changed >/dev/null
  check "lost off every monitor: back in the corner at its size" wait_for 3 x_rect_is "$corner"
}

echo "-- At 144 DPI"
at_density 144
density_checks 144
colours=$(pixels)
check "a larger font: more red pixels ($colours)" [ "$(count_of red "$colours")" -gt 100 ]
wine taskkill /im Dorvane.exe >/dev/null 2>&1
check "a close request from the system ends the process" wait_for 5 test -s "$run/clock.status"
expect "with exit status 0" "$(cat "$run/clock.status" 2>/dev/null)" 0

echo "-- At 192 DPI"
at_density 192
density_checks 192
wine taskkill /im Dorvane.exe >/dev/null 2>&1
wait_for 5 test -s "$run/clock.status"

echo "Wine checks took $((SECONDS - started)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
