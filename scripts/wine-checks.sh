# Sourced by the Wine test scripts, after they set $run (their output folder) and $probe_exe:
# a fresh prefix with a recording browser, and the helpers that count and report checks.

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
shown() { [ "$(fact visible "$(probe window)")" = 1 ]; }
dialog_open() { [ -n "$(fact title "$(probe dialog)")" ]; }
dialog_closed() { ! dialog_open; }
