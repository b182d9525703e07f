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
