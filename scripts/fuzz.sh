#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz (every
# source with coverage, under AddressSanitizer and UBSan) and runs each for
# a bounded time (FUZZ_SECONDS per target, default 25) on a copy of its seed
# corpus fuzz/corpus/<target>. Fails when a target crashes or finds a fault.
#
# The targets run side by side, FUZZ_JOBS at a time (default: one per core).
#
# A longer run, by hand: FUZZ_SECONDS=600 bash scripts/fuzz.sh
# One target only: FUZZ_TARGETS=engine_fuzz bash scripts/fuzz.sh
# The build alone: bash scripts/fuzz.sh --build-only
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-25}"
buildOnly=0
if [ "${1:-}" = "--build-only" ]; then buildOnly=1; fi

# Optimised, with debug information for the crash reports' stacks.
cmake -S . -B build-fuzz -G Ninja -DRP_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
targets="${FUZZ_TARGETS:-$(sed -n 's/^ *rp_fuzz_target( *\([A-Za-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt)}"
if [ -z "$targets" ]; then
  echo "fuzz: no targets" >&2
  exit 0
fi
# shellcheck disable=SC2086
cmake --build build-fuzz --target $targets
if [ "$buildOnly" -eq 1 ]; then exit 0; fi

artifacts="build-fuzz/artifacts"
mkdir -p "$artifacts"
# Each target is one process on one core, so side by side each still gets
# its whole time; the results are told in the list's order.
jobs="${FUZZ_JOBS:-$(nproc)}"
run() {
  local t=$1 work
  work=$(mktemp -d)
  if [ -d "fuzz/corpus/$t" ]; then cp -R "fuzz/corpus/$t/." "$work/"; fi
  rm -f "$artifacts/$t-"*
  local rc=0
  "build-fuzz/bin/$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$artifacts/$t-" "$work" 2>"build-fuzz/$t.log" || rc=$?
  rm -rf "$work"
  return "$rc"
}
declare -A pids
running=0
for t in $targets; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  echo "fuzz: $t for ${seconds}s"
  run "$t" &
  pids[$t]=$!
  running=$((running + 1))
done
status=0
for t in $targets; do
  if ! wait "${pids[$t]}"; then
    echo "fuzz: $t FAILED; see build-fuzz/$t.log and $artifacts/" >&2
    tail -n 40 "build-fuzz/$t.log" >&2
    status=1
  else
    # Coverage (edges) and executions per second at the end of the run.
    echo "fuzz: $t"
    grep -E '^#[0-9]+[[:space:]]+DONE' "build-fuzz/$t.log" | sed 's/^/  /' || true
  fi
done
exit $status
