#!/usr/bin/env bash
# Times the whole-design checks step on generated boards: tools/time_judge.sh
# [parts...] (default 5000 10000). Each board is generated in the state the
# power path search gets it, searched by fennick and grallow, prepared by
# trellick and ulbray and then given to judge; the scratch folders go away
# afterwards. Needs a built tree (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(5000 10000)
for n in "${sizes[@]}"; do
  d=$(mktemp -d)/
  build/tools/tarvex_genmodel "$d" "$n" board
  prev=gen
  for s in fennick grallow trellick ulbray; do
    "$bin/$s" "$d" backup/ "$prev" "$s" >/dev/null
    prev=$s
  done
  start=$(date +%s.%N)
  "$bin/judge" "$d" backup/ "$prev" judge >/dev/null
  end=$(date +%s.%N)
  units=$(grep -c 'CAT:KEY,' "$d/backup/judge_UnitList.txt")
  paths=$(wc -l <"$d/backup/judge_PathList.txt")
  printf 'judge, %s parts (%s units, %s paths): %.2f s\n' "$n" "$units" "$paths" "$(echo "$end - $start" | bc)"
  rm -rf "$d"
done
