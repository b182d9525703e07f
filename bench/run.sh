#!/usr/bin/env bash
# Measures both programs beside their floors and writes the table and a plot to docs/: the Linux
# clock beside a bare Xlib window that counts down (the floor) and peer timer programs from
# Debian, on Xvfb under openbox and again under mutter; the Windows clock under Wine beside a
# bare Win32 window and beside one that also puts itself on top each second, as the clock must.
# Not a test: it prints figures. It starts the sessions and the programs and collects the raw
# figures (bench/BenchReport.h says their format); bench/BenchReportMain.cpp reduces them to the
# tables and the verdicts against the targets.
#
#   bench/run.sh            # the full run: 7 starts each, 120 ticks idle and 120 with both cores busy
#   RUNS=3 TICK_SECONDS=60 bench/run.sh    # a quicker look (wake-ups are counted over 60 s)
#   BUILD_DIR=build/x bench/run.sh         # measure the program built there (preset "release")
#   WINDOWS_BUILD_DIR=build/y bench/run.sh # the Windows programs built there (preset "windows")
#   ROUNDS=wine bench/run.sh               # some of the rounds only (openbox, wine, mutter)
#   ROUNDS="openbox mutter" bench/run.sh   # the Linux program only: no Windows build, no Wine
#   PAIRS=3 bench/run.sh                   # fewer 60 s turns of the Windows clock and floor alone
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
RUNS=${RUNS:-7}
TICK_SECONDS=${TICK_SECONDS:-120}
BUILD_DIR=${BUILD_DIR:-build/release}
WINDOWS_BUILD_DIR=${WINDOWS_BUILD_DIR:-build/windows}
ROUNDS=${ROUNDS:-openbox wine mutter}
[ "$TICK_SECONDS" -ge 60 ] || { echo "bench: TICK_SECONDS must be at least 60" >&2; exit 1; }

scripts/install-deps.sh build linux desktop-test bench
cmake --preset release -B "$BUILD_DIR" -DDORVANE_BENCH=ON >/dev/null
cmake --build "$BUILD_DIR" --target Dorvane dorvane_catchup_bench dorvane_floor xwatch \
  dorvane_bench_report -j2 >/dev/null
# The X sessions are the desktop suite's, from its build.
cmake --preset dev >/dev/null
cmake --build --preset dev --target dorvane_x_session >/dev/null
x_session=$root/build/dev/tests/desktop/dorvane_x_session
program=$root/$BUILD_DIR/Dorvane
floor=$root/$BUILD_DIR/bench/dorvane_floor
xwatch=$root/$BUILD_DIR/bench/xwatch
report=$root/$BUILD_DIR/bench/dorvane_bench_report
out=$root/$BUILD_DIR/bench
mkdir -p "$out"
raw=$out/bench-raw.txt  # every figure measured, kept for a closer look
: >"$raw"
record() { echo "$*" >>"$raw"; }
wanted() { [[ " $ROUNDS " == *" $1 "* ]]; }
wine_ok=false
if wanted wine && command -v wine >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  wine_ok=true
  cmake --preset windows -B "$WINDOWS_BUILD_DIR" >/dev/null
  cmake --build "$WINDOWS_BUILD_DIR" --target Dorvane dorvane_floor dorvane_catchup_bench -j2 >/dev/null
  exe=$root/$WINDOWS_BUILD_DIR/backends/win32/Dorvane.exe
  floor_exe=$root/$WINDOWS_BUILD_DIR/bench/dorvane_floor.exe
  catchup_exe=$root/$WINDOWS_BUILD_DIR/bench/dorvane_catchup_bench.exe
fi

work=$(mktemp -d)
started=()
cleanup() {
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
stop() {  # stops what it is given by PID
  for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
  # A Windows program under Wine now and then outlives SIGTERM: it is killed after 2 s (or
  # STOP_GRACE seconds).
  local alive pid
  for _ in $(seq $((${STOP_GRACE:-2} * 10))); do
    alive=false
    for pid in "$@"; do kill -0 "$pid" 2>/dev/null && alive=true; done
    $alive || break
    sleep 0.1
  done
  for pid in "$@"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "$@"; do wait "$pid" 2>/dev/null || true; done
}
load() { cut -d' ' -f1-3 /proc/loadavg; }  # how busy the machine is: 1, 5 and 15 minutes

memory() { awk -v f="$2" '$1 == f ":" { print $2 }' "/proc/$1/smaps_rollup"; }
# CPU nanoseconds and voluntary switches (sleeps woken up) of all of a process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
# Where a process's PSS lies (KiB): its own program file, the heap, the shared libraries (and the
# files they map, fonts included), and the rest (stacks, anonymous memory); as "a b c d".
pss_parts() {
  awk -v exe="$(readlink "/proc/$1/exe")" '
    /^[0-9a-f]+-[0-9a-f]+ / { file = $6; part = file == exe ? 1 : file == "[heap]" ? 2 : file ~ /^\// ? 3 : 4 }
    /^Pss:/ { kb[part] += $2 }
    END { printf "%d %d %d %d", kb[1], kb[2], kb[3], kb[4] }
  ' "/proc/$1/smaps"
}
# Under Wine on a busy machine a window can take seconds to show: waits for one of the process's
# (30 s at most).
wait_shown() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return
    sleep 0.1
  done
}
# ---- the Linux clock used as a user would, with xdotool ----
# Waits until the process shows N windows (10 s at most); false, saying what it waited for, if not.
wait_windows() {  # pid, count, what
  local shown=0
  for _ in $(seq 100); do
    shown=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)
    [ "$shown" -eq "$2" ] && return
    sleep 0.1
  done
  echo "bench: $3: $shown windows shown, $2 wanted" >&2
  return 1
}
# Opens the clock's menu with the right button and types KEYS into it (the menu keeps the
# keyboard): Escape closes it, Up moves from its last row (Exit) upwards, Return chooses.
menu_keys() {  # pid, clock window, keys...
  # shellcheck disable=SC2034  # set by xdotool's --shell
  local pid=$1 X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$2")"
  shift 2
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
  wait_windows "$pid" 2 "the menu" || return 1
  xdotool key --clearmodifiers "$@"
}
# The menu opened and closed, a preset chosen (5 minutes), the About box and the custom-time
# dialog opened and closed, each waited for; then a few ticks of rest.
use_clock() {  # pid
  local pid=$1 clock
  clock=$(xdotool search --onlyvisible --pid "$pid" | head -1)
  if ! { menu_keys "$pid" "$clock" Escape && wait_windows "$pid" 1 "the menu closed" &&
    menu_keys "$pid" "$clock" Up Up Up Up Up Return && wait_windows "$pid" 1 "a preset chosen" &&
    menu_keys "$pid" "$clock" Up Up Return && wait_windows "$pid" 2 "the About box" &&
    xdotool key --clearmodifiers Return && wait_windows "$pid" 1 "the About box closed" &&
    menu_keys "$pid" "$clock" Up Up Up Up Return && wait_windows "$pid" 2 "the custom-time dialog" &&
    xdotool key --clearmodifiers Escape && wait_windows "$pid" 1 "the custom-time dialog closed"; }; then
    echo "bench: the clock was not used through" >&2
    return 1
  fi
  sleep 5
}

# ---- a session: the desktop suite's own X session, with a tray for kteatime ----
session_pids=()
start_session() {  # openbox | mutter
  rm -f "$work/display"
  "$x_session" --wm="$1" >"$work/display" &
  session_pids=($!)
  started+=($!)
  for _ in $(seq 600); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "bench: the X session did not start" >&2; exit 1; }
  export DISPLAY=$(head -1 "$work/display")
  # Peers keep settings in the home folder: give them a fresh one.
  export HOME=$work/home-$1 XDG_RUNTIME_DIR=$work/home-$1/run
  mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
  session_pids=($! "${session_pids[@]}")
  started+=($!)
  sleep 2
}
stop_session() {
  # The session ends all of itself (its window manager's session bus included) on SIGTERM; on a
  # busy machine that can take more than 2 s, and a session killed before it is done leaves its X
  # server and window manager running.
  STOP_GRACE=20 stop "${session_pids[@]}"
}

# ---- one round: start-up of each, then all of them counting side by side ----
# Arguments: the desktop (window manager, or wine), then for each program its id, its role
# (clock, floor, raised-floor or peer), its name in the tables and its command. Records every
# figure of each program in the raw figures.
round() {
  local desktop=$1
  shift
  local ids=() roles=() names=() commands=()
  while [ $# -gt 0 ]; do
    ids+=("$1")
    roles+=("$2")
    names+=("$3")
    commands+=("$4")
    record program "$desktop" "$1" "$2" "$3"
    shift 4
  done
  local i run pids=()
  # Each run starts every program once, in turn: what slows the desktop down over the minutes
  # (under Wine, its server's and session's state) falls on all of them alike.
  echo "== $desktop: start-up, $RUNS runs of each, in turn (ms)"
  for run in $(seq "$RUNS"); do
    local line="   run $run:"
    for i in "${!ids[@]}"; do
      local result
      # shellcheck disable=SC2086
      if result=$("$xwatch" startup 1 ${commands[$i]} 2>&1); then
        result=$(echo "$result" | awk '/^median/ {print $2}')
      else
        result="n/a"
      fi
      record measure "$desktop" "${ids[$i]}" startup-ms "$result"
      line+=" ${names[$i]} $result,"
    done
    echo "${line%,}"
  done

  echo "== $desktop: all counting side by side"
  for i in "${!ids[@]}"; do
    if [ "${ids[$i]}" = stopwatch ]; then
      stopwatch >/dev/null 2>&1 &
      pids[$i]=$!
      local window=""
      for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --class Stopwatch 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.1
      done
      xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
      xdotool key --clearmodifiers s  # its "start" key
    else
      # shellcheck disable=SC2086
      ${commands[$i]} >/dev/null 2>&1 &
      pids[$i]=$!
    fi
    started+=("${pids[$i]}")
  done
  for i in "${!ids[@]}"; do wait_shown "${pids[$i]}"; done
  sleep 5
  for i in "${!ids[@]}"; do
    record measure "$desktop" "${ids[$i]}" pss-kib "$(memory "${pids[$i]}" Pss)"
    record measure "$desktop" "${ids[$i]}" dirty-kib "$(memory "${pids[$i]}" Private_Dirty)"
    record measure "$desktop" "${ids[$i]}" pss-parts-kib "$(pss_parts "${pids[$i]}")"
  done
  echo "== $desktop: ticks for ${TICK_SECONDS} s, idle; CPU and wake-ups over the first 60 s"
  "$xwatch" ticks "$TICK_SECONDS" "${pids[@]}" >"$work/idle" &
  local watcher=$! cpu0=() wake0=()
  for i in "${!ids[@]}"; do cpu0[$i]=$(cpu_ns "${pids[$i]}"); wake0[$i]=$(wakeups "${pids[$i]}"); done
  sleep 60
  for i in "${!ids[@]}"; do
    record measure "$desktop" "${ids[$i]}" cpu-ms $(( ($(cpu_ns "${pids[$i]}") - cpu0[$i]) / 1000000 ))
    record measure "$desktop" "${ids[$i]}" wakeups $(( $(wakeups "${pids[$i]}") - wake0[$i] ))
  done
  wait "$watcher"
  echo "== $desktop: ticks for ${TICK_SECONDS} s, both cores busy"
  local busyPids=()
  for _ in 1 2; do sh -c 'while :; do :; done' & busyPids+=($!); started+=($!); done
  "$xwatch" ticks "$TICK_SECONDS" "${pids[@]}" >"$work/busy"
  stop "${busyPids[@]}"
  # A day of use: the Linux clock's menu and boxes, then its memory and the floor's, measured
  # together.
  for i in "${!ids[@]}"; do
    if [ "${roles[$i]}" = clock ] && [ "$desktop" != wine ]; then
      echo "== $desktop: ${names[$i]} used: its menu, a preset, the About box and the custom-time dialog"
      if use_clock "${pids[$i]}"; then
        for j in "${!ids[@]}"; do
          [ "${roles[$j]}" = clock ] || [ "${roles[$j]}" = floor ] || continue
          record measure "$desktop" "${ids[$j]}" pss-used-kib "$(memory "${pids[$j]}" Pss)"
          record measure "$desktop" "${ids[$j]}" pss-used-parts-kib "$(pss_parts "${pids[$j]}")"
        done
      fi
    fi
  done
  stop "${pids[@]}"
  # xwatch prints "pid P ticks N T..." for each program: its tick times are the T's.
  for i in "${!ids[@]}"; do
    record measure "$desktop" "${ids[$i]}" ticks-idle "$(awk -v pid="${pids[$i]}" '$2 == pid { $1 = $2 = $3 = $4 = ""; print }' "$work/idle")"
    record measure "$desktop" "${ids[$i]}" ticks-busy "$(awk -v pid="${pids[$i]}" '$2 == pid { $1 = $2 = $3 = $4 = ""; print }' "$work/busy")"
  done
}

# ---- the Windows clock and the raised floor, each alone, in turns ----
# Programs that raise themselves each second disturb one another under Wine (the benchmark notes,
# docs/benchmark-notes.md, say how much), so the clock's CPU and wake-ups are also measured with
# nothing else counting: each alone for 60 s, in PAIRS pairs (the order swapped in every other
# pair, as the session's own cost drifts); the report takes the median of the pairs' ratios.
PAIRS=${PAIRS:-5}
alone() {  # id, command: records its CPU and wake-ups over 60 s, from 5 s after its window shows
  local pid
  # shellcheck disable=SC2086
  $2 >/dev/null 2>&1 &
  pid=$!
  started+=("$pid")
  wait_shown "$pid"
  sleep 5
  local cpu0 wake0 cpu_ms wake
  cpu0=$(cpu_ns "$pid")
  wake0=$(wakeups "$pid")
  sleep 60
  cpu_ms=$(( ($(cpu_ns "$pid") - cpu0) / 1000000 ))
  wake=$(( $(wakeups "$pid") - wake0 ))
  stop "$pid"
  record measure wine "$1" alone-cpu-ms "$cpu_ms"
  record measure wine "$1" alone-wakeups "$wake"
  echo "   $1: $cpu_ms ms CPU, $wake wake-ups"
}
alone_pairs() {  # the clock's id and command, the floor's
  local pair
  for pair in $(seq "$PAIRS"); do
    echo "== Wine, each alone: pair $pair of $PAIRS"
    if [ $((pair % 2)) -eq 1 ]; then
      alone "$1" "$2"
      alone "$3" "$4"
    else
      alone "$3" "$4"
      alone "$1" "$2"
    fi
  done
}

linux=(Dorvane clock Dorvane "$program"
  floor floor floor "$floor"
  gtimer peer gtimer "gtimer -nosplash"
  kteatime peer "kteatime counting" "kteatime -t 3600"
  stopwatch peer stopwatch stopwatch)
# Under Wine, beside the bare window, a floor that also puts itself on top each second with the
# clock's own call: what that call costs by itself. The floors stand left of the clock, so that
# none covers another (a covered window's drawing reaches no one, and no tick is seen).
wine_round() {
  export WINEPREFIX=$work/wine
  source scripts/wine.sh  # the project's Wine settings, for every Wine program started here
  echo "== Wine: a fresh prefix"
  mkdir -p "$WINEPREFIX"
  wineserver -p  # kept running: every start is a warm one, as on a desktop in use
  wineboot --init >/dev/null 2>&1
  "$xwatch" startup 1 wine "$floor_exe" >/dev/null  # the first start after wineboot is not timed
  round wine Dorvane.exe clock Dorvane.exe "wine $exe" \
    floor floor "bare Win32 window" "wine $floor_exe place 1" \
    raised raised-floor "Win32 window raised each second" "wine $floor_exe raise place 2"
  alone_pairs Dorvane.exe "wine $exe" raised "wine $floor_exe raise"
  # Last: its 28,800 raises keep openbox busy for minutes after it ends, and a window manager that
  # is behind maps no new window (nothing measured after it would show).
  echo "== an 8-hour catch-up on the Win32 backend, under Wine (tick by tick takes about a minute)"
  wine "$catchup_exe" | tr -d '\r'
  wineserver -k
}

record run date "$(date -u '+%Y-%m-%d %H:%M UTC')"
record run cores "$(nproc)"
record run system "$(uname -sr)"
record run runs "$RUNS"
record run pairs "$PAIRS"
record run tick-seconds "$TICK_SECONDS"
load_before=$(load)
record run load-before "$load_before"
echo "== load average before: $load_before"
if wanted openbox || { wanted wine && $wine_ok; }; then
  start_session openbox
  if wanted openbox; then
    echo "== an 8-hour catch-up on the FLTK backend"
    "$root/$BUILD_DIR/bench/dorvane_catchup_bench"
    round openbox "${linux[@]}"
  fi
  if wanted wine && $wine_ok; then
    record run wine "$(wine --version) on the openbox session"
    wine_round
  fi
  stop_session
fi
if wanted mutter; then
  start_session mutter
  round mutter "${linux[@]}"
  stop_session
fi
load_after=$(load)
record run load-after "$load_after"
echo "== load average after: $load_after"

# ---- the report and the plot ----
# Only a run of every round is the project's record; a part of one stays in the build directory.
docs=docs
[ "$ROUNDS" = "openbox wine mutter" ] || docs=$out
rm -f "$out"/plot-*.dat
"$report" "$raw" "$docs/benchmarks.md" "$out"
plot=$docs/benchmarks-ticks.png
{
  echo "set terminal pngcairo size 1000,900 font 'DejaVu Sans,9'"
  echo "set output '$plot'"
  echo "set multiplot layout 2,1"
  for ticks in idle busy; do
    title="idle"
    [ $ticks = busy ] && title="both cores busy"
    echo "set title 'Tick errors, $title: each tick against its phase + N s'"
    echo "set xlabel 'seconds into the run'; set ylabel 'error (ms)'; set key outside right; set grid"
    plots=()
    while IFS=$'\t' read -r run file name; do
      [ "$run" = "$ticks" ] && plots+=("'$file' using 1:2 with linespoints pointsize 0.4 title '$name'")
    done <"$out/plots.txt"
    if [ ${#plots[@]} -gt 0 ]; then (IFS=,; echo "plot ${plots[*]}"); fi
  done
  echo "unset multiplot"
} >"$work/plot.gp"
gnuplot "$work/plot.gp"

echo
sed -n '/^| program | desktop | start-up/,/^$/p; /^| desktop | target/,/^$/p' "$docs/benchmarks.md"
echo "Written to $docs/benchmarks.md and $plot; every figure measured: $raw"
