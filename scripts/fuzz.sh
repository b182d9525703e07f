#!/usr/bin/env bash
# A short, bounded fuzzing session of the typed-minutes parser: a fixed number of runs from the
# seed corpus. New inputs found go to build/fuzz/corpus, never into the seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-200000}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target parse_minutes_fuzz
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/parse_minutes_fuzz -runs="$runs" -max_len=48 -seed=1 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
  build/fuzz/corpus fuzz/corpus 2>&1 | tail -n 12
echo "fuzzing: $runs runs without a finding"
