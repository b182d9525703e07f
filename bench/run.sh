#!/usr/bin/env bash
# Measures the Linux clock beside peer timer programs from Debian, all on one Xvfb with openbox,
# and writes the table to docs/benchmarks.md. Not a test: it prints figures.
#
#   bench/run.sh            # the full run: 7 starts each, 120 ticks idle and 120 with both cores busy
#   RUNS=3 TICK_SECONDS=20 bench/run.sh    # a quick look
#   BUILD_DIR=build/x bench/run.sh         # measure the program built there (preset "release")
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
RUNS=${RUNS:-7}
TICK_SECONDS=${TICK_SECONDS:-120}
BUILD_DIR=${BUILD_DIR:-build/release}

scripts/install-deps.sh build linux desktop-test bench
cmake --preset release -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" --target Dorvane dorvane_catchup_bench -j2 >/dev/null
program=$root/$BUILD_DIR/Dorvane
mkdir -p "$BUILD_DIR/bench"
xwatch=$root/$BUILD_DIR/bench/xwatch
g++ -std=c++20 -O2 -Wall -Wextra -Werror -o "$xwatch" bench/xwatch.cpp -lX11 -lXdamage -lXRes

work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# ---- the session: Xvfb on a free display, openbox, a tray for kteatime ----
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
# Peers keep settings in the home folder: give them a fresh one.
export HOME=$work/home XDG_RUNTIME_DIR=$work/home/run
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
started+=($!)
sleep 1

names=(Dorvane gtimer "kteatime counting" stopwatch)
commands=("$program" "gtimer -nosplash" "kteatime -t 3600" "stopwatch")

# ---- start-up to a viewable window ----
declare -A startup
for i in "${!names[@]}"; do
  echo "== start-up: ${names[$i]} ($RUNS runs)"
  # shellcheck disable=SC2086
  if out=$("$xwatch" startup "$RUNS" ${commands[$i]} 2>&1); then
    echo "$out" | sed 's/^/   /'
    startup[$i]=$(echo "$out" | awk '/^median/ {print $2}')
  else
    echo "$out" | sed 's/^/   /'
    startup[$i]="n/a"
  fi
done

# ---- the long run: every program counting side by side ----
pids=()
stopwatch &
pids[3]=$!
started+=("${pids[3]}")
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --class Stopwatch 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "bench: stopwatch showed no window" >&2; exit 1; }
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers s  # its "start" key
"$program" &
pids[0]=$!
started+=("${pids[0]}")
gtimer -nosplash >/dev/null 2>&1 &
pids[1]=$!
started+=("${pids[1]}")
kteatime -t 3600 >/dev/null 2>&1 &
pids[2]=$!
started+=("${pids[2]}")
sleep 5

mib() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
declare -A pss dirty
for i in "${!names[@]}"; do
  pss[$i]=$(mib "$(awk '/^Pss:/ {print $2}' "/proc/${pids[$i]}/smaps_rollup")")
  dirty[$i]=$(mib "$(awk '/^Private_Dirty:/ {print $2}' "/proc/${pids[$i]}/smaps_rollup")")
done

# CPU nanoseconds and voluntary switches (sleeps woken up) of all of a process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }

# Tick analysis of one "pid P ticks N t..." line: the phase is the first tick; each tick's error
# is its distance from first + k seconds; the drift is the last tick's error.
analyse() {
  awk -v seconds="$TICK_SECONDS" '{
    n = $4; if (n < 3) { print "n/a (no ticks)"; exit }
    t0 = $5; maxe = 0; last = 0
    for (i = 5; i < 5 + n; i++) {
      k = int(($i - t0) / 1000 + 0.5); e = $i - t0 - 1000 * k
      ae = e < 0 ? -e : e; if (ae > maxe) maxe = ae; last = e
      if (i > 5) gap[i - 5] = $i - $(i - 1)
    }
    m = n - 1
    for (i = 2; i <= m; i++) for (j = i; j > 1 && gap[j - 1] > gap[j]; j--) { x = gap[j]; gap[j] = gap[j - 1]; gap[j - 1] = x }
    median = gap[int((m + 1) / 2)]
    if (median < 900) { print "n/a (redraws many times a second)"; exit }
    if (median > 1100) { printf "n/a (redraws every %d ms)", median; exit }
    printf "%d ticks, max %.1f, drift %+.1f", n, maxe, last
  }'
}

declare -A cpu wake idle busy
echo "== an 8-hour catch-up on the FLTK backend"
"$root/$BUILD_DIR/bench/dorvane_catchup_bench"
if command -v wine >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "== an 8-hour catch-up on the Win32 backend, under Wine (tick by tick takes about a minute)"
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target dorvane_catchup_bench >/dev/null
  (
    export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineboot --init >/dev/null 2>&1
    wine "$root/build/windows/bench/dorvane_catchup_bench.exe" | tr -d '\r'
    wineserver -k
  )
fi

echo "== ticks for ${TICK_SECONDS} s, idle; CPU and wake-ups over the first 60 s"
"$xwatch" ticks "$TICK_SECONDS" "${pids[@]}" >"$work/idle" &
watcher=$!
for i in "${!names[@]}"; do cpu[$i]=$(cpu_ns "${pids[$i]}"); wake[$i]=$(wakeups "${pids[$i]}"); done
sleep 60
for i in "${!names[@]}"; do
  cpu[$i]=$(( ($(cpu_ns "${pids[$i]}") - cpu[$i]) / 1000000 ))
  wake[$i]=$(( $(wakeups "${pids[$i]}") - wake[$i] ))
done
wait "$watcher"

echo "== ticks for ${TICK_SECONDS} s, both cores busy"
busyPids=()
for _ in 1 2; do sh -c 'while :; do :; done' & busyPids+=($!); started+=($!); done
"$xwatch" ticks "$TICK_SECONDS" "${pids[@]}" >"$work/busy"
for pid in "${busyPids[@]}"; do kill "$pid"; done

cp "$work/idle" "$work/busy" "$BUILD_DIR/bench/"  # the raw tick times, for a closer look
for i in "${!names[@]}"; do
  idle[$i]=$(grep "^pid ${pids[$i]} " "$work/idle" | analyse)
  busy[$i]=$(grep "^pid ${pids[$i]} " "$work/busy" | analyse)
done

# ---- the table ----
table=$(
  echo "| program | start-up, median of $RUNS (ms) | PSS after 5 s (MiB) | private dirty (MiB) | CPU over 60 s (ms) | wake-ups over 60 s | ticks idle: error (ms) | ticks, both cores busy: error (ms) |"
  echo "|---|---|---|---|---|---|---|---|"
  for i in "${!names[@]}"; do
    echo "| ${names[$i]} | ${startup[$i]} | ${pss[$i]} | ${dirty[$i]} | ${cpu[$i]} | ${wake[$i]} | ${idle[$i]} | ${busy[$i]} |"
  done
)
echo
echo "$table"
{
  echo "# Benchmarks"
  echo
  echo "Written by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -sr)."
  echo "Every program runs on the same Xvfb (1280 × 1024) with openbox and a tray (trayer)."
  echo
  echo "$table"
  echo
  echo "- Start-up: from starting the program to its first viewable window, as an Xlib watcher that"
  echo "  listens before the program starts sees it (kteatime: its tray icon)."
  echo "- Memory: \`Pss\` and \`Private_Dirty\` of \`/proc/PID/smaps_rollup\`, 5 s after the start."
  echo "- CPU and wake-ups: CPU time and voluntary context switches of all the program's threads"
  echo "  over 60 s while it counts (gtimer has no task timing: it idles). Dorvane wakes once a"
  echo "  second for its tick, and once more for the window manager's answer to the raise it asks"
  echo "  for at every tick (a synthetic ConfigureNotify); without a window manager, once a second."
  echo "- Ticks: when the watcher hears of each redraw (DAMAGE), over ${TICK_SECONDS} s. The first"
  echo "  tick sets the phase; the error is each tick's distance from first + N s, \"max\" the"
  echo "  largest and \"drift\" the last one. Both cores busy: two endless shell loops."
  echo "  Programs that redraw more or less often than once a second have no tick error."
  echo
  echo "Targets for Dorvane: start-up at most half the fastest peer's, PSS under 4 MiB, one wake-up"
  echo "per second, every tick within 10 ms of its time and no drift."
} >docs/benchmarks.md
echo
echo "Written to docs/benchmarks.md"
