#!/usr/bin/env bash
# Runs every placement of one, two and three line faults on a short paced
# write and a factory write (the enumeration CI samples for three faults),
# in parallel shards of the link test program, and sums what they print.
#
#   bash scripts/placements.sh            # build/ must hold a build
#   SHARDS=4 bash scripts/placements.sh   # shards (default: the cores)
#   BUILD=build-asan bash scripts/placements.sh
# One run again, as a failure names it:
#   LINK_PLACEMENT="plain 4:stray-after-wire 5:refused-stall *" \
#     build/bin/link_tests --gtest_filter='EnginePlacements.*'
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
shards="${SHARDS:-$(nproc)}"
cmake --build "$build" --target link_tests >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s)
for ((i = 0; i < shards; i++)); do
  LINK_PLACEMENTS=all LINK_PLACEMENTS_SHARD="$i/$shards" \
    "$build/bin/link_tests" --gtest_filter='EnginePlacements.*' >"$out/$i.log" 2>&1 &
done
status=0
wait || status=$?
for ((i = 0; i < shards; i++)); do
  if ! grep -q '^\[  PASSED  \]' "$out/$i.log"; then status=1; fi
done
# Each shard: "placements: one fault P R two P R three P R beyond-proof A B C
# failures F F F" (placements, runs with each answer to each question).
grep -h '^placements:' "$out"/*.log | awk '
  { for (i = 4; i <= 19; ++i) sum[i] += $i }
  END {
    printf "placements of one fault %d (%d runs), of two %d (%d runs), of three %d (%d runs)\n",
           sum[4], sum[5], sum[7], sum[8], sum[10], sum[11]
    printf "beyond proof: %d / %d / %d runs; failures: %d / %d / %d runs\n", sum[13], sum[14], sum[15],
           sum[17], sum[18], sum[19]
  }'
echo "placements: $shards shards, $(( $(date +%s) - start )) s"
if [ "$status" -ne 0 ]; then
  grep -h -A1 'Failure$' "$out"/*.log | grep -v -e '^--$' -e 'Failure$' -e '^Failed$' | head -40 >&2
  echo "placements: FAILED" >&2
fi
exit "$status"
