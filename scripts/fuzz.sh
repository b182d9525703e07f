#!/usr/bin/env bash
# A short, bounded fuzzing session of the typed-minutes parser: a fixed number of runs from the
# seed corpus. New inputs found go to build/fuzz/corpus, never into the seeds.
#   scripts/fuzz.sh            builds the fuzzer (the fuzz preset), then runs it
#   scripts/fuzz.sh --built    runs it as built (the test command's build step built it)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-200000}
if [ "${1:-}" != "--built" ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target parse_minutes_fuzz
fi
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/parse_minutes_fuzz -runs="$runs" -max_len=48 -seed=1 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
  build/fuzz/corpus fuzz/corpus 2>&1 | tail -n 12
echo "fuzzing: $runs runs without a finding"
