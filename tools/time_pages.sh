#!/usr/bin/env bash
# Times the result pages against the floor of writing the same bytes from one
# buffer: tools/time_pages.sh [parts...] (default 1000 2000 5000). Each board
# is generated, checked by the runner up to the whole-design checks, then
# given to bench_pages (RUNS runs, default 3); the board goes away
# afterwards. The pages grow with the square of the parts (about 7 GB at
# 5,000): mind the disk. Needs a built tree (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000 2000 5000)
for n in "${sizes[@]}"; do
  d=$(mktemp -d)/
  "$root/build/tools/tarvex_gendesign" "$d" "$n"
  (cd "$d" && "$root/build/bin/tarvex" --stop-after judge board.prj >/dev/null)
  echo "$n parts:"
  "$root/build/tools/bench_pages" "$d" judge "${RUNS:-3}" | tail -1
  rm -rf "$d"
done
