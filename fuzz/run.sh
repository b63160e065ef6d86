#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a fixed time each.
#
#   bash fuzz/run.sh BIN_DIR FINDINGS_DIR [SECONDS] [TARGET...]
#
# BIN_DIR holds the fuzz_NAME executables (build/fuzz/fuzz); each starts
# from its seed corpus fuzz/corpus/NAME (read only: new inputs go to a
# scratch directory that is removed afterwards) with fuzz/NAME.dict when
# there is one. A crash, leak, sanitizer report, timeout or wrong answer
# stops that target and leaves the input in FINDINGS_DIR (named by
# libFuzzer: crash-..., leak-..., timeout-..., oom-...); the script then
# says which and exits 1. The leak suppressions of tests/lsan.supp apply.
# Replay a finding with: BIN_DIR/fuzz_NAME FINDINGS_DIR/crash-...
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=${1:?usage: run.sh BIN_DIR FINDINGS_DIR [SECONDS] [TARGET...]}
findings=${2:?usage: run.sh BIN_DIR FINDINGS_DIR [SECONDS] [TARGET...]}
seconds=${3:-30}
shift $(( $# < 3 ? $# : 3 ))
mkdir -p "$findings"
findings=$(cd "$findings" && pwd)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$bin"/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] && targets+=("${exe##*/fuzz_}")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "run.sh: no fuzz_* executable in $bin" >&2; exit 1; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
# The sanitizer reads a path with blanks only when it is quoted.
export LSAN_OPTIONS="suppressions='$here/../tests/lsan.supp':print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

failed=()
for name in "${targets[@]}"; do
  scratch=$(mktemp -d)
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$findings/$name-")
  [ -f "$here/$name.dict" ] && args+=(-dict="$here/$name.dict")
  log="$findings/$name.log"
  "$bin/fuzz_$name" "${args[@]}" "$scratch" "$here/corpus/$name" >"$log" 2>&1
  rc=$?
  rm -rf "$scratch"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  if [ $rc -eq 0 ]; then
    echo "fuzz_$name: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    echo "fuzz_$name: FINDING (exit $rc) after ${runs:-?} inputs; input and log in $findings:"
    ls "$findings" | grep "^$name-" | sed 's/^/  /'
    grep -m3 -E 'ERROR|SUMMARY|runtime error|page list' "$log" | sed 's/^/  /'
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzzing found faults in: ${failed[*]}" >&2; exit 1; }
