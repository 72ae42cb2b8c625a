#!/usr/bin/env bash
# Times the result-page step on generated boards: tools/time_corvish.sh [parts...]
# (default 1000 2000). Each board is generated, prepared by the three
# preparation steps and then given to corvish; the scratch folders go away
# afterwards. Needs a built tree (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000 2000)
for n in "${sizes[@]}"; do
  d=$(mktemp -d)/
  build/tools/tarvex_genmodel "$d" "$n"
  prev=gen
  for s in mabrick trellick ulbray; do
    "$bin/$s" "$d" backup/ "$prev" "$s" >/dev/null
    prev=$s
  done
  start=$(date +%s.%N)
  CI=1 "$bin/corvish" "$d" backup/ "$prev" corvish >/dev/null
  end=$(date +%s.%N)
  pages=$(find "$d/result/HTML" -name '*.html' | wc -l)
  size=$(du -sh "$d/result" | cut -f1)
  printf 'corvish, %s parts: %.2f s, %s pages, %s written\n' "$n" "$(echo "$end - $start" | bc)" "$pages" "$size"
  rm -rf "$d"
done
