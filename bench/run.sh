#!/usr/bin/env bash
# Measures both programs beside their floors and writes the table and a plot to docs/: the Linux
# clock beside a bare Xlib window that counts down (the floor) and peer timer programs from
# Debian, on Xvfb under openbox and again under mutter; the Windows clock under Wine beside a
# bare Win32 window and beside one that also puts itself on top each second, as the clock must.
# Not a test: it prints figures.
#
#   bench/run.sh            # the full run: 7 starts each, 120 ticks idle and 120 with both cores busy
#   RUNS=3 TICK_SECONDS=60 bench/run.sh    # a quicker look (wake-ups are counted over 60 s)
#   BUILD_DIR=build/x bench/run.sh         # measure the program built there (preset "release")
#   WINDOWS_BUILD_DIR=build/y bench/run.sh # the Windows programs built there (preset "windows")
#   ROUNDS=wine bench/run.sh               # some of the rounds only (openbox, wine, mutter)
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
cmake --build "$BUILD_DIR" --target Dorvane dorvane_catchup_bench dorvane_floor xwatch -j2 >/dev/null
# The X sessions are the desktop suite's, from its build.
cmake --preset dev >/dev/null
cmake --build --preset dev --target dorvane_x_session >/dev/null
x_session=$root/build/dev/tests/desktop/dorvane_x_session
program=$root/$BUILD_DIR/Dorvane
floor=$root/$BUILD_DIR/bench/dorvane_floor
xwatch=$root/$BUILD_DIR/bench/xwatch
out=$root/$BUILD_DIR/bench
mkdir -p "$out"
wine_ok=false
if command -v wine >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  wine_ok=true
  cmake --preset windows -B "$WINDOWS_BUILD_DIR" >/dev/null
  cmake --build "$WINDOWS_BUILD_DIR" --target Dorvane dorvane_floor dorvane_catchup_bench -j2 >/dev/null
  exe=$root/$WINDOWS_BUILD_DIR/backends/win32/Dorvane.exe
  floor_exe=$root/$WINDOWS_BUILD_DIR/bench/dorvane_floor.exe
  catchup_exe=$root/$WINDOWS_BUILD_DIR/bench/dorvane_catchup_bench.exe
fi
wanted() { [[ " $ROUNDS " == *" $1 "* ]]; }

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

mib() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
memory() { awk -v f="$2" '$1 == f ":" { print $2 }' "/proc/$1/smaps_rollup"; }
# CPU nanoseconds and voluntary switches (sleeps woken up) of all of a process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
# Where a process's PSS lies (MiB): its own program file, the heap, the shared libraries (and the
# files they map, fonts included), and the rest (stacks, anonymous memory); as "a | b | c | d".
pss_parts() {
  awk -v exe="$(readlink "/proc/$1/exe")" '
    /^[0-9a-f]+-[0-9a-f]+ / { file = $6; part = file == exe ? 1 : file == "[heap]" ? 2 : file ~ /^\// ? 3 : 4 }
    /^Pss:/ { kb[part] += $2 }
    END { printf "%.2f | %.2f | %.2f | %.2f", kb[1] / 1024, kb[2] / 1024, kb[3] / 1024, kb[4] / 1024 }
  ' "/proc/$1/smaps"
}
median() { printf '%s\n' "$@" | grep -v n/a | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "n/a" }'; }
# Under Wine on a busy machine a window can take seconds to show: waits for one of the process's
# (30 s at most).
wait_shown() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return
    sleep 0.1
  done
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.2f", a / b; else print "n/a" }'; }

# Tick analysis of one "pid P ticks N t..." line: each tick's offset is its distance from
# first + k seconds; the phase is the offsets' median (a late first tick sets no phase), each
# tick's error is its offset from the phase, "max" the largest and "drift" the last offset less
# the first. With a file name, also writes "seconds error" lines there for the plot.
analyse() {
  awk -v plot="${1:-}" '
    function sort(a, n,   i, j, x) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { x = a[j]; a[j] = a[j - 1]; a[j - 1] = x } }
    {
    n = $4; if (n < 3) { print "n/a (no ticks)"; exit }
    t0 = $5
    for (i = 1; i <= n; i++) {
      t[i] = $(i + 4); k = int((t[i] - t0) / 1000 + 0.5); off[i] = t[i] - t0 - 1000 * k; o[i] = off[i]
      if (i > 1) gap[i - 1] = t[i] - t[i - 1]
    }
    sort(gap, n - 1); median = gap[int(n / 2)]
    if (median < 900) { print "n/a (redraws many times a second)"; exit }
    if (median > 1100) { printf "n/a (redraws every %d ms)", median; exit }
    sort(o, n); phase = o[int((n + 1) / 2)]; maxe = 0
    for (i = 1; i <= n; i++) {
      e = off[i] - phase; ae = e < 0 ? -e : e; if (ae > maxe) maxe = ae
      if (plot != "") printf "%.3f %.1f\n", (t[i] - t0) / 1000, e > plot
    }
    printf "%d ticks, max %.1f, drift %+.1f", n, maxe, off[n] - off[1]
  }'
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
# Arguments: the label (window manager), then pairs of name and command. Writes one table row per
# program to $work/rows and the tick errors for the plot to $out/ticks-<label>-<n>.dat.
declare -A startup pss parts dirty cpu wake idle busy
rows=()
round() {
  local label=$1
  shift
  local names=() commands=()
  while [ $# -gt 0 ]; do names+=("$1"); commands+=("$2"); shift 2; done
  local i run pids=() times=()
  # Each run starts every program once, in turn: what slows the desktop down over the minutes
  # (under Wine, its server's and session's state) falls on all of them alike.
  echo "== $label: start-up, $RUNS runs of each, in turn (ms)"
  for run in $(seq "$RUNS"); do
    local line="   run $run:"
    for i in "${!names[@]}"; do
      local result
      # shellcheck disable=SC2086
      if result=$("$xwatch" startup 1 ${commands[$i]} 2>&1); then
        result=$(echo "$result" | awk '/^median/ {print $2}')
        times[$i]="${times[$i]:-} $result"
      else
        result="n/a"
        times[$i]="${times[$i]:-} n/a"
      fi
      line+=" ${names[$i]} $result,"
    done
    echo "${line%,}"
  done
  for i in "${!names[@]}"; do
    # shellcheck disable=SC2086
    if [[ " ${times[$i]} " == *" n/a "* ]]; then
      startup[$label,$i]="n/a"
    else
      startup[$label,$i]=$(median ${times[$i]})
    fi
  done

  echo "== $label: all counting side by side"
  for i in "${!names[@]}"; do
    if [ "${names[$i]}" = stopwatch ]; then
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
  for i in "${!names[@]}"; do wait_shown "${pids[$i]}"; done
  sleep 5
  for i in "${!names[@]}"; do
    pss[$label,$i]=$(mib "$(memory "${pids[$i]}" Pss)")
    parts[$label,$i]=$(pss_parts "${pids[$i]}")
    dirty[$label,$i]=$(mib "$(memory "${pids[$i]}" Private_Dirty)")
  done
  echo "== $label: ticks for ${TICK_SECONDS} s, idle; CPU and wake-ups over the first 60 s"
  "$xwatch" ticks "$TICK_SECONDS" "${pids[@]}" >"$work/idle" &
  local watcher=$!
  for i in "${!names[@]}"; do cpu[$label,$i]=$(cpu_ns "${pids[$i]}"); wake[$label,$i]=$(wakeups "${pids[$i]}"); done
  sleep 60
  for i in "${!names[@]}"; do
    cpu[$label,$i]=$(( ($(cpu_ns "${pids[$i]}") - cpu[$label,$i]) / 1000000 ))
    wake[$label,$i]=$(( $(wakeups "${pids[$i]}") - wake[$label,$i] ))
  done
  wait "$watcher"
  echo "== $label: ticks for ${TICK_SECONDS} s, both cores busy"
  local busyPids=()
  for _ in 1 2; do sh -c 'while :; do :; done' & busyPids+=($!); started+=($!); done
  "$xwatch" ticks "$TICK_SECONDS" "${pids[@]}" >"$work/busy"
  stop "${busyPids[@]}"
  stop "${pids[@]}"
  cp "$work/idle" "$out/ticks-idle-$label.txt"  # the raw tick times, for a closer look
  cp "$work/busy" "$out/ticks-busy-$label.txt"
  for i in "${!names[@]}"; do
    idle[$label,$i]=$(grep "^pid ${pids[$i]} " "$work/idle" | analyse "$out/plot-idle-$label-$i.dat")
    busy[$label,$i]=$(grep "^pid ${pids[$i]} " "$work/busy" | analyse "$out/plot-busy-$label-$i.dat")
    rows+=("$label|$i|${names[$i]}")
  done
}

# ---- the Windows clock and the raised floor, each alone, in turns ----
# Programs that raise themselves each second disturb one another under Wine: beside two copies of
# the raised floor the clock woke half as often as either copy, and the two copies differed by up
# to a third in one 30 s window. So the clock's CPU and wake-ups are also measured with nothing
# else counting: each alone for 60 s, in PAIRS pairs (the order swapped in every other pair, as
# the session's own cost drifts), and the median of the pairs' ratios is the figure.
PAIRS=${PAIRS:-5}
alone_rows=()
alone_wake=()
alone_cpu=()
alone() {  # command: sets alone_cpu_ms and alone_wakeups over 60 s, from 5 s after its window shows
  local pid
  # shellcheck disable=SC2086
  $1 >/dev/null 2>&1 &
  pid=$!
  started+=("$pid")
  wait_shown "$pid"
  sleep 5
  local cpu0 wake0
  cpu0=$(cpu_ns "$pid")
  wake0=$(wakeups "$pid")
  sleep 60
  alone_cpu_ms=$(( ($(cpu_ns "$pid") - cpu0) / 1000000 ))
  alone_wakeups=$(( $(wakeups "$pid") - wake0 ))
  stop "$pid"
}
alone_pairs() {  # the clock's command, the floor's
  local pair command order clock_cpu clock_wake floor_cpu floor_wake
  local -A measured
  for pair in $(seq "$PAIRS"); do
    echo "== Wine, each alone: pair $pair of $PAIRS"
    order=("$1" "$2")
    [ $((pair % 2)) -eq 1 ] || order=("$2" "$1")
    for command in "${order[@]}"; do
      alone "$command"
      measured[$command]="$alone_cpu_ms $alone_wakeups"
    done
    read -r clock_cpu clock_wake <<<"${measured[$1]}"
    read -r floor_cpu floor_wake <<<"${measured[$2]}"
    echo "   Dorvane.exe: $clock_cpu ms CPU, $clock_wake wake-ups; raised floor: $floor_cpu ms, $floor_wake"
    alone_rows+=("| $pair | $clock_wake | $floor_wake | $(ratio "$clock_wake" "$floor_wake") | $clock_cpu | $floor_cpu | $(ratio "$clock_cpu" "$floor_cpu") |")
    alone_wake+=("$(ratio "$clock_wake" "$floor_wake")")
    alone_cpu+=("$(ratio "$clock_cpu" "$floor_cpu")")
  done
}

rm -f "$out"/plot-*.dat
linux=(Dorvane "$program" floor "$floor" gtimer "gtimer -nosplash" "kteatime counting" "kteatime -t 3600"
  stopwatch stopwatch)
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
  round wine Dorvane.exe "wine $exe" "bare Win32 window" "wine $floor_exe place 1" \
    "Win32 window raised each second" "wine $floor_exe raise place 2"
  alone_pairs "wine $exe" "wine $floor_exe raise"
  # Last: its 28,800 raises keep openbox busy for minutes after it ends, and a window manager that
  # is behind maps no new window (nothing measured after it would show).
  echo "== an 8-hour catch-up on the Win32 backend, under Wine (tick by tick takes about a minute)"
  wine "$catchup_exe" | tr -d '\r'
  wineserver -k
}

load_before=$(load)
echo "== load average before: $load_before"
if wanted openbox || { wanted wine && $wine_ok; }; then
  start_session openbox
  if wanted openbox; then
    echo "== an 8-hour catch-up on the FLTK backend"
    "$root/$BUILD_DIR/bench/dorvane_catchup_bench"
    round openbox "${linux[@]}"
  fi
  if wanted wine && $wine_ok; then wine_round; fi
  stop_session
fi
if wanted mutter; then
  start_session mutter
  round mutter "${linux[@]}"
  stop_session
fi
load_after=$(load)
echo "== load average after: $load_after"

# ---- the table, the targets and the plot ----
table=$(
  echo "| program | desktop | start-up, median of $RUNS (ms) | × floor | PSS after 5 s (MiB) | × floor | private dirty (MiB) | CPU over 60 s (ms) | wake-ups over 60 s | ticks idle: error (ms) | ticks, both cores busy: error (ms) |"
  echo "|---|---|---|---|---|---|---|---|---|---|---|"
  for row in "${rows[@]}"; do
    IFS='|' read -r label i name <<<"$row"
    echo "| $name | $label | ${startup[$label,$i]} | $(ratio "${startup[$label,$i]}" "${startup[$label,1]}") | ${pss[$label,$i]} | $(ratio "${pss[$label,$i]}" "${pss[$label,1]}") | ${dirty[$label,$i]} | ${cpu[$label,$i]} | ${wake[$label,$i]} | ${idle[$label,$i]} | ${busy[$label,$i]} |"
  done
)
parts_table=$(
  echo "| program | desktop | program file (under Wine: the loader) | heap | libraries and fonts | the rest |"
  echo "|---|---|---|---|---|---|"
  for row in "${rows[@]}"; do
    IFS='|' read -r label i name <<<"$row"
    if [ "$i" -le 1 ]; then echo "| $name | $label | ${parts[$label,$i]} |"; fi
  done
)
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { if (v == "n/a") print "n/a"; else print (v + 0 <= limit + 0 ? "met" : "NOT met") }'; }
# The Windows clock's figure over the floor that is raised each second too (what it must do).
wine_target() {  # figure, name, limit
  local r
  r=$(ratio "$1" "$4")
  echo "$2 $r × (at most $3: $(verdict "$r" "$3"))"
}
targets=$(
  for label in openbox mutter; do
    wanted "$label" || continue
    s=${startup[$label,0]}
    fastest=$(for i in 2 3 4; do echo "${startup[$label,$i]}"; done | grep -v n/a | sort -n | head -1)
    echo "- $label: start-up $(ratio "$s" "${startup[$label,1]}") × the floor (at most 1.2: $(verdict "$(ratio "$s" "${startup[$label,1]}")" 1.2)), $(ratio "$s" "$fastest") × the fastest peer (at most 0.5: $(verdict "$(ratio "$s" "$fastest")" 0.5)); PSS $(ratio "${pss[$label,0]}" "${pss[$label,1]}") × the floor (at most 1.5: $(verdict "$(ratio "${pss[$label,0]}" "${pss[$label,1]}")" 1.5)); ${wake[$label,0]} wake-ups in 60 s (60 wanted: $(verdict "${wake[$label,0]}" 61))."
  done
  if wanted wine && $wine_ok; then
    w=$(median "${alone_wake[@]}")
    c=$(median "${alone_cpu[@]}")
    echo "- Wine, against the Win32 window raised each second: $(wine_target "${startup[wine,0]}" start-up 1.2 "${startup[wine,2]}"); each alone (median of $PAIRS pairs): wake-ups $w × (at most 1.1: $(verdict "$w" 1.1)), CPU $c × (at most 1.1: $(verdict "$c" 1.1)); side by side: wake-ups $(ratio "${wake[wine,0]}" "${wake[wine,2]}") ×, CPU $(ratio "${cpu[wine,0]}" "${cpu[wine,2]}") ×; PSS $(ratio "${pss[wine,0]}" "${pss[wine,1]}") × the bare Win32 window."
  fi
)
# Only a run of every round is the project's record; a part of one stays in the build directory.
docs=docs
[ "$ROUNDS" = "openbox wine mutter" ] || docs=$out
plot=$docs/benchmarks-ticks.png
{
  echo "set terminal pngcairo size 1000,900 font 'DejaVu Sans,9'"
  echo "set output '$plot'"
  echo "set multiplot layout 2,1"
  for run in idle busy; do
    title="idle"
    [ $run = busy ] && title="both cores busy"
    echo "set title 'Tick errors, $title: each tick against its phase + N s'"
    echo "set xlabel 'seconds into the run'; set ylabel 'error (ms)'; set key outside right; set grid"
    plots=()
    for row in "${rows[@]}"; do
      IFS='|' read -r label i name <<<"$row"
      file=$out/plot-$run-$label-$i.dat
      [ -s "$file" ] && plots+=("'$file' using 1:2 with linespoints pointsize 0.4 title '$name ($label)'")
    done
    if [ ${#plots[@]} -gt 0 ]; then (IFS=,; echo "plot ${plots[*]}"); fi
  done
  echo "unset multiplot"
} >"$work/plot.gp"
gnuplot "$work/plot.gp"

echo
echo "$table"
echo
echo "$targets"
{
  echo "# Benchmarks"
  echo
  echo "Written by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -sr)."
  echo "Every program runs on Xvfb (1280 × 1024) with a tray (trayer), under openbox (default"
  echo "configuration) and under mutter (GNOME's, compositing); the Windows programs under Wine"
  echo "$(wine --version 2>/dev/null || echo "(not installed)") on the openbox session. The floors: \`bench/FloorX11.cpp\`, a bare"
  echo "Xlib window of the clock's size that paints a countdown with Xft once a second, and"
  echo "\`bench/FloorWin32.cpp\`, a bare Win32 window (CreateWindowEx and a one-second timer that"
  echo "paints the count), also run as a window that puts itself back on top each second with the"
  echo "clock's own \`SetWindowPos(HWND_TOPMOST, …, SWP_NOMOVE | SWP_NOSIZE)\`: under Wine that call"
  echo "costs more than all the rest, so the clock's Wine targets are against that floor."
  echo "\"× floor\" is the figure over the bare floor's on the same desktop."
  echo
  echo "How busy the machine was (load average over 1, 5 and 15 minutes): $load_before before the"
  echo "run, $load_after after it. Other work on the machine shows most in start-up and CPU time;"
  echo "wake-ups and tick errors show it least."
  echo
  echo "$table"
  echo
  echo "Targets for Dorvane:"
  echo
  echo "$targets"
  echo
  if [ ${#alone_rows[@]} -gt 0 ]; then
    echo "The Windows clock and the Win32 window raised each second, each alone in turns (60 s each, the"
    echo "order swapped in every other pair):"
    echo
    echo "| pair | Dorvane.exe wake-ups | raised floor wake-ups | × | Dorvane.exe CPU (ms) | raised floor CPU (ms) | × |"
    echo "|---|---|---|---|---|---|---|"
    printf '%s\n' "${alone_rows[@]}"
    echo
  fi
  echo "Where the memory lies (PSS in MiB, from \`/proc/PID/smaps\` 5 s after the start):"
  echo
  echo "$parts_table"
  echo
  echo "What keeps the Linux clock above its floor (2026-12-17), measured with smaps, heaptrack and the"
  echo "linker's map: its program file is FLTK (250 KiB of code), the C++ library's parts it uses and the"
  echo "program's own code, linked in, and the kernel maps the pages around each page touched, so most of"
  echo "its 0.6 MiB of code is counted though little of it runs (until 2026-12-17 one string stream also"
  echo "linked in the C++ library's locale code: 610 KiB more). Every font size FLTK opens stays open,"
  echo "about 110 KiB each (Xft's table of the face's glyphs): the clock opens its label's size and,"
  echo "while it fits its first text (\"Label1\") to the label, the size the width predicts and the one"
  echo "above it; the floor opens one. Its start-up adds five shared libraries to load and link (Xcursor,"
  echo "Xfixes, Xext, Xinerama, Xrandr), FLTK's X input method (the X locale files and a Compose table,"
  echo "for typing in the minutes box) and those fonts."
  echo
  echo "What keeps the Windows clock above the floor raised each second, measured on 2026-12-16 and -17:"
  echo "in wineserver requests (\`wineserver -d1\`), nothing: about 40 a second against"
  echo "the floor's 42. Both make the requests behind the raise itself (the move, the foreground, the"
  echo "window station and registry reads Wine makes for it); the clock adds its label's new text as the"
  echo "label's window text (for screen readers), and sets its timer again when a tick comes early or more"
  echo "than 5 ms late (about two seconds in three with both cores busy). In X traffic, nothing: traced with"
  echo "xtrace, each second of both brings the same requests, round trips and events (Wine's 12 state"
  echo "messages and 16 property changes per raise). What is left is noise, and the programs' effect on"
  echo "one another: side by side, each wakes when the other's raise moves the windows (with two copies"
  echo "of the raised floor beside it, the clock woke 841 to 976 times in 30 s and each copy 1,318 to"
  echo "2,162 times; the two copies differed by up to a third in one window), so the targets are taken"
  echo "from the runs of each alone, in turns. In two runs of five pairs on 2026-12-17 the clock's"
  echo "wake-ups were 0.77 to 1.10 × the floor's (medians 1.01 and 1.06), and its CPU time over 60 s, a"
  echo "fifth of a second, 0.53 to 1.76 × (medians 0.83 and 1.20): the pairs differ more than the programs."
  echo "Its start-up loaded shell32 and ole32, with the DLLs they need, and started COM, for the help"
  echo "page, until 2026-12-17: with the starts in turn, 30 ms of the 45 it took beyond the raised floor."
  echo "They are now loaded when the help page is first opened; the rest (its hidden application window,"
  echo "the label's window, the menu and the font fitted to the label) is not broken down."
  echo
  echo "![Tick errors of each program over the run]($(basename "$plot"))"
  echo
  echo "- Start-up: from starting the program to its first viewable window, as an Xlib watcher that"
  echo "  listens before the program starts sees it (kteatime: its tray icon); each run starts every"
  echo "  program of the desktop once, in turn. Under Wine the wineserver is kept running, as on a"
  echo "  desktop where Windows programs are in use."
  echo "- Memory: \`Pss\` and \`Private_Dirty\` of \`/proc/PID/smaps_rollup\`, 5 s after the start."
  echo "- CPU and wake-ups: CPU time and voluntary context switches of all the program's threads"
  echo "  over 60 s while it counts (gtimer has no task timing: it idles). Dorvane wakes once a"
  echo "  second for its tick; it asks the window manager to raise it only while something covers it."
  echo "  Under Wine a program waits on each request to the wineserver and on many to the X server,"
  echo "  so its wake-ups count those requests too: the Windows clock's raise each second is several."
  echo "- Ticks: when the watcher hears of each redraw (DAMAGE), over ${TICK_SECONDS} s. Each tick's"
  echo "  offset is its distance from the first tick + N s; the phase is the median offset, the"
  echo "  error each tick's offset from it (\"max\" the largest), the drift the last offset less the"
  echo "  first. Both cores busy: two endless shell loops."
  echo "  Programs that redraw more or less often than once a second have no tick error."
} >"$docs/benchmarks.md"
echo
echo "Written to $docs/benchmarks.md and $plot"
