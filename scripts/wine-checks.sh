# Sourced by the zip's Wine test script (scripts/test-windows-package.sh), which sets $run (its
# output folder) and $probe_exe: the processes to stop at the end, a fresh prefix with a recording
# browser, and the helpers that count and report checks.

# What a script starts, stopped by its PID when it ends (trap stop_all EXIT).
xvfb_pid="" openbox_pid="" clock_pid=""
stop_all() {
  wineserver -k 2>/dev/null || true
  for pid in $clock_pid $openbox_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

# A fresh Wine prefix in $WINEPREFIX, booted on $DISPLAY (or it can't make windows), whose
# "default browser" records the addresses it is asked to open in $run/opened.txt.
boot_wine_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineserver -p  # stays up between the programs of this run; `wineserver -k` ends it
  wineboot --init >"$run/wineboot.log" 2>&1
  printf '#!/bin/sh\necho "$@" >>"%s"\n' "$run/opened.txt" >"$run/browser.sh"
  chmod +x "$run/browser.sh"
  wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$run/browser.sh" /f \
    >/dev/null 2>&1
  # A fresh prefix knows no .html files; on a Windows desktop they open in the default browser.
  wine reg add 'HKCR\.html' /ve /t REG_SZ /d htmlfile /f >/dev/null 2>&1
}

passed=0 failed=0
pass() {
  passed=$((passed + 1))
  echo "  ok    $1"
}
fail() {
  failed=$((failed + 1))
  echo "  FAIL  $1"
}
expect() {  # what got want
  if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: got '$2', want '$3'"; fi
}
check() {  # what command...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
probe() { wine "$probe_exe" "$@" 2>/dev/null || true; }
fact() { sed -n "s/^$1=//p" <<<"$2" | head -n1; }
wait_for() {  # seconds command...: polls until the command succeeds
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
label() { fact label "$(probe window)"; }
label_is() { [ "$(label)" = "$1" ]; }
label_starts_with() { [[ "$(label)" == "$1"* ]]; }
shown() { [ "$(fact visible "$(probe window)")" = 1 ]; }
dialog_open() { [ -n "$(fact title "$(probe dialog)")" ]; }
dialog_closed() { ! dialog_open; }

# The window's centre on the screen, from its rect.
window_centre() {
  local rect
  rect=$(fact rect "$(probe window)")
  IFS=, read -r wl wt wr wb <<<"$rect"
  cx=$(((wl + wr) / 2)) cy=$(((wt + wb) / 2))
}

# The context menu's rows, top to bottom; "-" is a separator. Rows are placed from the menu's rect
# and Wine's menu metrics: a 3-pixel border and 9-pixel separators; the item height follows.
rows=(Dorvane - "60 Minutes" "50 Minutes" "45 Minutes" "40 Minutes" "30 Minutes" "20 Minutes"
  "15 Minutes" "10 Minutes" "5 Minutes" "Custom time" - Help About Exit)
menu_shown() { [ -n "$(fact rect "$(probe menu)")" ]; }
open_menu() {
  window_centre
  xdotool mousemove "$cx" "$cy" click 3
  wait_for 5 menu_shown || return 1
  IFS=, read -r ml mt mr mb <<<"$(fact rect "$(probe menu)")"
  item_height=$(((mb - mt - 6 - 2 * 9) / 14))
}
row_top() {  # row index
  local y=$((mt + 3)) i
  for ((i = 0; i < $1; i++)); do
    if [ "${rows[$i]}" = - ]; then y=$((y + 9)); else y=$((y + item_height)); fi
  done
  echo "$y"
}
# The row whose mark column has dark pixels, in a screenshot of the open menu.
marked_row() {
  import -window root "$run/menu.png"
  local i dark marked=""
  for i in "${!rows[@]}"; do
    [ "${rows[$i]}" = - ] && continue
    dark=$(convert "$run/menu.png" -crop "12x$((item_height - 2))+$((ml + 5))+$(($(row_top "$i") + 1))" \
      +repage -colorspace gray -threshold 40% -negate -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -gt 0 ] && marked="$marked${marked:+,}${rows[$i]}"
  done
  echo "$marked"
}
close_menu() {
  xdotool key Escape
  wait_for 3 bash -c "! wine '$probe_exe' menu >/dev/null 2>&1"
}
# A left-button drag from the window's centre, in steps of the given size, as a hand makes it.
drag_in_steps() {  # steps dx dy
  window_centre
  xdotool mousemove "$cx" "$cy" mousedown 1
  local i
  for ((i = 0; i < $1; i++)); do
    xdotool mousemove_relative -- "$2" "$3"
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}

# ---- Density: the clock's pixels and the sharpness of its text

# The clock's pixels as the screen shows them, in $run/NAME.png.
crop_clock() {  # name
  local l t r b
  IFS=, read -r l t r b <<<"$(fact rect "$(probe window)")"
  import -window root -crop "$((r - l))x$((b - t))+$l+$t" +repage "$run/$1.png"
}
# The rows the text covers.
ink_height() { convert "$1" -fuzz 10% -trim -format %h info:; }
# How soft the text's edges are: the pixels of neither the face's (the commonest) colour nor an
# ink colour, per 100 pixels of ink. A font rendered at a larger size has relatively fewer of them;
# a smaller rendering stretched to that size has as many (nearest neighbour) or far more (smoothed).
edge_softness() {  # image
  convert "$1" -format %c histogram:info:- | awk '
    { total[$3] += $1 + 0 }
    END {
      for (c in total) if (face == "" || total[c] > total[face]) face = c
      for (c in total)
        if (c == "#FF0000" || c == "#0000FF" || c == "#008000") ink += total[c]
        else if (c != face) soft += total[c]
      print ink ? int(100 * soft / ink) : 100000
    }'
}
# The text was rendered at its size: its edges are harder (by a fifth at least) than those of the
# 96-DPI rendering stretched to the same size, nearest neighbour or smoothed.
rendered_not_stretched() {  # image image-at-96-dpi
  local soft filter
  soft=$(edge_softness "$1")
  for filter in point triangle; do
    convert "$2" -filter $filter -resize "$(identify -format %wx%h "$1")!" "$run/stretched.png"
    [ $((soft * 5)) -lt $(($(edge_softness "$run/stretched.png") * 4)) ] || return 1
  done
}
within() { [ "$1" -ge $(($2 - $3)) ] && [ "$1" -le $(($2 + $3)) ]; }  # value want slack
# value is base x percent / 100, to within a pixel or two.
scaled_by() { within "$1" $(($2 * $3 / 100)) 2; }  # value base percent

# The clock as the X server shows it, "left,top,right,bottom", or "unmapped". Wine unmaps a window
# that lies off the screen, and openbox frames it anew when it comes back; at times Wine then takes
# the new frame's corner for a move by the system to 0,0 while the screen shows the window where
# the program put it. (Seen with the probe's moves alone, without the program moving it.)
x_rect() {
  local id info
  id=$(xdotool search --name '^Form1$' | head -n1)
  info=$(xwininfo -id "$id")
  grep -q 'Map State: IsViewable' <<<"$info" || { echo unmapped; return; }
  eval "$(sed -n 's/^ *Absolute upper-left X: */xl=/p; s/^ *Absolute upper-left Y: */xt=/p;
    s/^ *Width: */xw=/p; s/^ *Height: */xh=/p' <<<"$info")"
  echo "$xl,$xt,$((xl + xw)),$((xt + xh))"
}
x_rect_is() { [ "$(x_rect)" = "$1" ]; }
