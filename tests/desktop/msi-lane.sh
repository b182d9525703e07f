#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine, in a prefix of its own (FOLDER/prefix):
#
#   msi-lane.sh install FOLDER MSI
#     a fresh prefix; msiexec /i MSI /qn; the Start menu's shortcut, its target (the program in
#     the user's programs folder, the help page beside it) and the uninstall entry (version,
#     publisher, icon). FOLDER/installed is then the folder the shortcut's target is in: the
#     packaged scenarios start the clock from there.
#   msi-lane.sh upgrade-and-uninstall FOLDER MSI NEXT_MSI X_SESSION
#     in an X session (X_SESSION: the suite's dorvane_x_session), the clock started from the
#     shortcut's target and left running; NEXT_MSI (a higher version) installed over it, which
#     must succeed and leave one product, the newer, whose program starts from the shortcut;
#     MSI again, which must be refused; then msiexec /x, which must leave no file, shortcut or
#     registry key behind.
#
# Every wait is for a state, up to a limit, and a failure says what was awaited.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
step=$1 folder=$2 msi=$3
next_msi=${4:-} x_session=${5:-}
# The project's Wine settings, for every Wine program started here.
set --
source "$source_dir/scripts/wine.sh"
export WINEPREFIX="$folder/prefix"
unset DISPLAY

fail() { echo "msi-lane: $*" >&2; exit 1; }
say() { echo "-- $*"; }
# msiexec's exit status, as Wine hands it to Unix: its lowest byte (1603, "a fatal error", comes
# as 67).
refused=$((1603 % 256))
wine_msiexec() {
  local status=0
  wine msiexec "$@" >/dev/null 2>&1 || status=$?
  echo "$status"
}
# Waits until the command succeeds, up to LIMIT seconds.
wait_for() {
  local what=$1 limit=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "$what: not after ${limit} s"
    sleep 0.2
  done
}
registry_has() { wine reg query "$1" >/dev/null 2>&1; }
registry_value() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print }'; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The uninstall entries named Dorvane: their keys.
dorvane_entries() {
  local key
  for key in $(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -o '{[-0-9A-F]*}$'); do
    [ "$(registry_value "$uninstall_key\\$key" DisplayName)" != Dorvane ] || echo "$key"
  done
}
user_folder() { # the Wine user's own folder (not Public)
  find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1
}
shortcut() { echo "$(user_folder)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Dorvane.lnk"; }
shortcut_target() { # the Unix path of the shortcut's target
  realpath "$(wine winepath -u "$("$here/shortcut-target.py" "$(shortcut)")" 2>/dev/null | tr -d '\r')"
}
version_of() { basename "$1" | sed 's/^Dorvane-\([0-9.]*\)-windows-x64\.msi$/\1/'; }
# One entry, of this version, by this publisher, with the icon.
check_entry() {
  local entries version=$1
  entries=$(dorvane_entries)
  [ "$(echo "$entries" | grep -c .)" = 1 ] || fail "uninstall entries: '$entries', not one"
  local key="$uninstall_key\\$entries"
  [ "$(registry_value "$key" DisplayVersion)" = "$version" ] || fail "entry's version: $(registry_value "$key" DisplayVersion), not $version"
  [ "$(registry_value "$key" Publisher)" = "The Dorvane developers" ] || fail "entry's publisher: $(registry_value "$key" Publisher)"
  # The list of programs shows the product's icon (ARPPRODUCTICON), which the installer keeps.
  local icon
  icon=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { icon = ""; name = "" }
         $1 == "ProductIcon" || $1 == "ProductName" { key = $1; $1 = ""; $2 = ""; sub(/^ +/, ""); if (key == "ProductIcon") icon = $0; else name = $0 }
         name == "Dorvane" && icon != "" { print icon; exit }')
  [ -n "$icon" ] && [ -s "$(wine winepath -u "$icon" 2>/dev/null | tr -d '\r')" ] || fail "the entry's icon '$icon' is not there"
  say "uninstall entry: Dorvane $version, The Dorvane developers, icon $icon"
}

case "$step" in
  install)
    say "a fresh prefix"
    [ ! -d "$WINEPREFIX" ] || { wineserver -k 2>/dev/null || true; wineserver -w; }
    rm -rf "$folder"
    mkdir -p "$folder"
    wineboot --init >/dev/null 2>&1
    wineserver -w
    say "msiexec /i $(basename "$msi") /qn"
    status=$(wine_msiexec /i "$msi" /qn)
    [ "$status" = 0 ] || fail "msiexec /i ended with $status"
    target=$(shortcut_target) || fail "no shortcut in the Start menu: $(shortcut)"
    say "the shortcut's target: $target"
    [ "$target" = "$(user_folder)/AppData/Local/Programs/Dorvane/Dorvane.exe" ] ||
      fail "the shortcut's target is not the user's programs folder (LocalAppData\\Programs\\Dorvane)"
    installed=$(dirname "$target")
    [ -x "$target" ] && [ -f "$installed/help/index.html" ] || fail "no program or no help page beside it"
    diff -r "$source_dir/docs/Dorvane" "$installed/help" || fail "the help page installed is not docs/Dorvane"
    say "installed: $(cd "$installed" && find . -type f | sort | tr '\n' ' ')"
    check_entry "$(version_of "$msi")"
    ln -sfn "$installed" "$folder/installed"
    # Wine's session here has no display: it is ended, so that the next one starts with one.
    wineserver -k 2>/dev/null || true
    wineserver -w
    ;;
  upgrade-and-uninstall)
    [ -n "$x_session" ] || fail "no X session program given"
    target=$(shortcut_target) || fail "no shortcut: the install step did not run"
    # The session prints its display, then holds it until it is ended.
    coproc SESSION { exec "$x_session" --wm=openbox; }
    session_pid=$SESSION_PID
    clocks=()
    end() {
      local pid
      for pid in "${clocks[@]}"; do kill "$pid" 2>/dev/null || true; done
      wineserver -k 2>/dev/null || true
      kill "$session_pid" 2>/dev/null || true
      wait "$session_pid" 2>/dev/null || true
    }
    trap end EXIT
    read -r -t 60 display <&"${SESSION[0]}" || fail "the X session did not start"
    export DISPLAY=$display
    # A Wine session started without a display (the install's) shows no window: none is left.
    wineserver -k 2>/dev/null || true
    wineserver -w
    # The clocks shown: 60x24 windows on the screen.
    clocks_shown() {
      local window n=0
      for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        xwininfo -id "$window" 2>/dev/null | grep -q -- '-geometry 60x24' && n=$((n + 1))
      done
      echo "$n"
    }
    shown() { [ "$(clocks_shown)" -ge "$1" ]; }
    say "the clock started from the shortcut's target, counting 25 minutes"
    (cd "$(dirname "$target")" && exec wine "$target" 25) >/dev/null 2>&1 &
    clocks+=($!)
    wait_for "the clock on the screen" 60 shown 1
    before=$(stat -c %i "$target")
    [ "$(head -1 "$(dirname "$target")/README.txt" | tr -d '\r')" = "Dorvane $(version_of "$msi") for Windows" ] ||
      fail "the README installed does not name $(version_of "$msi")"

    say "msiexec /i $(basename "$next_msi") /qn, the clock running"
    status=$(wine_msiexec /i "$next_msi" /qn)
    [ "$status" = 0 ] || fail "the upgrade ended with $status"
    check_entry "$(version_of "$next_msi")"
    [ "$(shortcut_target)" = "$target" ] || fail "the upgrade's shortcut targets $(shortcut_target)"
    after=$(stat -c %i "$target")
    kill -0 "${clocks[0]}" 2>/dev/null && still="still runs" || still="has ended"
    [ "$before" != "$after" ] && program="a new file" || program="the same file (the same build)"
    say "the running clock $still; the program is $program"
    readme=$(head -1 "$(dirname "$target")/README.txt" | tr -d '\r')
    [ "$readme" = "Dorvane $(version_of "$next_msi") for Windows" ] ||
      fail "the README installed is not the newer one's: '$readme'"
    say "the newer version's files are in place: README.txt says '$readme'"
    say "the next start, from the shortcut's target"
    (cd "$(dirname "$target")" && exec wine "$target" 5) >/dev/null 2>&1 &
    clocks+=($!)
    wait_for "a second clock on the screen" 60 shown 2

    say "msiexec /i $(basename "$msi") /qn over the newer one"
    status=$(wine_msiexec /i "$msi" /qn)
    [ "$status" = "$refused" ] || fail "the older version's install ended with $status, not 1603 (refused)"
    check_entry "$(version_of "$next_msi")"
    say "msiexec /i $(basename "$msi") /qb: the refusal in a box, which OK closes"
    wine msiexec /i "$msi" /qb >/dev/null 2>&1 &
    refusal=$!
    box() { xdotool search --onlyvisible --name '^Install Failed$' 2>/dev/null | head -1; }
    box_shown() { [ -n "$(box)" ]; }
    wait_for "the box saying why the install stops" 60 box_shown
    # Its picture is kept, to be seen (the text is the launch condition's, packages:msi checks).
    import -window "$(box)" "$folder/refusal-box.png"
    say "the box: $(xwininfo -id "$(box)" | grep -o -- '-geometry [0-9x]*'), seen in $folder/refusal-box.png"
    xdotool windowactivate --sync "$(box)" key Return
    status=0
    wait "$refusal" || status=$?
    [ "$status" = "$refused" ] || fail "the older version's install with its box ended with $status"
    check_entry "$(version_of "$next_msi")"

    say "msiexec /x $(basename "$next_msi") /qn"
    for pid in "${clocks[@]}"; do kill "$pid" 2>/dev/null || true; done
    status=$(wine_msiexec /x "$next_msi" /qn)
    [ "$status" = 0 ] || fail "msiexec /x ended with $status"
    wineserver -k 2>/dev/null || true
    wineserver -w
    left=$(find "$WINEPREFIX/drive_c" -iname '*dorvane*')
    [ -z "$left" ] || fail "files left: $left"
    [ ! -e "$(user_folder)/AppData/Local/Programs" ] || fail "the programs folder the installer made is left"
    registry=$(grep -i -n dorvane "$WINEPREFIX"/*.reg || true)
    [ -z "$registry" ] || fail "registry keys left: $registry"
    say "nothing left: no file, no shortcut, no registry key"
    ;;
  *) fail "unknown step '$step' (install or upgrade-and-uninstall)" ;;
esac
