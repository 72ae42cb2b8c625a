#!/usr/bin/env bash
# Times the whole check on benchmark boards of 500, 5,000 and 10,000 parts
# (tarvex_gendesign <folder/> <parts> bench, run by build/bin/tarvex) and
# prints per step the time and peak memory at each size and the ratio of the
# largest size to the one before it (10,000 to 5,000 parts). Then the same for
# a load and save of the model alone (a framed step doing nothing, on the
# stage the result pages load) and for the floors measured in the same run:
# reading, splitting and writing back the same list-file bytes, and writing
# the same page bytes from one buffer. Last, the figures the speed targets
# are about. Each board is removed once measured.
#
#   tools/time_check.sh [--no-pages] [--no-10000] [--runs N] [parts...]
#
# --no-pages  stop each run before the result pages (at 10,000 parts they take
#             some gigabytes of disk)
# --no-10000  the 500 and 5,000 part boards only
# --runs N    the best of N runs of each board (default 1)
# parts...    other board sizes instead of 500 5000 10000
# Needs a built tree (build/, with the tests: the framed no-op step is one).
set -euo pipefail
cd "$(dirname "$0")/.."

pages=1
runs=1
sizes=()
skip_largest=0
while [ $# -gt 0 ]; do
  case $1 in
    --no-pages) pages=0 ;;
    --no-10000) skip_largest=1 ;;
    --runs) runs=$2; shift ;;
    --*) echo "usage: tools/time_check.sh [--no-pages] [--no-10000] [--runs N] [parts...]" >&2; exit 2 ;;
    *) sizes+=("$1") ;;
  esac
  shift
done
[ ${#sizes[@]} -eq 0 ] && sizes=(500 5000 10000)
if [ $skip_largest -eq 1 ]; then
  kept=()
  for n in "${sizes[@]}"; do [ "$n" = 10000 ] || kept+=("$n"); done
  sizes=("${kept[@]}")
fi

gen=build/tools/tarvex_gendesign
floor=build/tools/tarvex_floor
noop=build/tests/frame_noop
runner=build/bin/tarvex
for f in $gen $floor $noop $runner; do
  [ -x "$f" ] || { echo "time_check: $f is missing; build first (bash tools/run_tests.sh)" >&2; exit 1; }
done

d=""
keep=0
# A board goes away once measured, also when the script is stopped; a board
# whose run failed stays for a look.
trap '[ -n "$d" ] && [ $keep -eq 0 ] && rm -rf "$d"' EXIT

declare -A T M IN     # per size and step: seconds, peak MB, list-file bytes loaded
declare -A INFO       # per size: what the board holds and what a run writes
steps=()

# key=value fields of a tarvex_floor line
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p" <<<"$2"; }
# Keeps the smaller of a stored figure and a new one.
keep_min() {
  local -n arr=$1
  if [ -z "${arr[$2]:-}" ] || awk -v a="$3" -v b="${arr[$2]}" 'BEGIN { exit !(a < b) }'; then arr[$2]=$3; fi
}
bytes_of() { cat "$@" 2>/dev/null | wc -c; }

for n in "${sizes[@]}"; do
  for ((r = 1; r <= runs; r++)); do
    d=$(mktemp -d "${TMPDIR:-/tmp}/tarvex_bench.XXXXXX")/
    INFO[$n,board]=$($gen "$d" "$n" bench)
    args=()
    [ $pages -eq 0 ] && args=(--stop-after judge)
    # Each measurement starts with nothing left to write back, so the
    # gigabytes of the last one do not slow the next.
    sync
    if ! out=$(CI=1 $runner "${args[@]}" "${d}board.prj" 2>&1); then
      echo "$out" >&2
      echo "time_check: the run on $n parts failed; its board is kept in $d" >&2
      keep=1
      exit 1
    fi
    steps=()
    prev=""
    while read -r step secs mb; do
      steps+=("$step")
      keep_min T "$n,$step" "$secs"
      keep_min M "$n,$step" "$mb"
      if [ -n "$prev" ]; then IN[$n,$step]=$(bytes_of "$d"backup/"$prev"_*.txt); else IN[$n,$step]=0; fi
      prev=$step
    done < <(sed -n 's/^tarvex: step [0-9]*\/[0-9]* \([a-z]*\) done in \([0-9.]*\) s, peak memory \([0-9.]*\) MB$/\1 \2 \3/p' <<<"$out")

    # The model alone: load and save of the judge stage, the largest the
    # steps load, and the floor of the same bytes.
    sync
    line=$($floor run $noop "$d" backup/ judge noop)
    keep_min T "$n,noop" "$(field seconds "$line")"
    keep_min M "$n,noop" "$(awk -v k="$(field peak_kb "$line")" 'BEGIN { printf "%.1f", k / 1024 }')"
    sync
    line=$($floor lists "$d"backup/ judge)
    keep_min T "$n,floor" "$(field seconds "$line")"
    keep_min M "$n,floor" "$(awk -v k="$(field peak_kb "$line")" 'BEGIN { printf "%.1f", k / 1024 }')"
    IN[$n,noop]=$(field bytes "$line")
    IN[$n,floor]=${IN[$n,noop]}
    INFO[$n,lists]=$(bytes_of "$d"backup/*_*.txt)

    if [ $pages -eq 1 ]; then
      sync
      line=$($floor pages "$d"result/)
      keep_min T "$n,pagefloor" "$(field seconds "$line")"
      INFO[$n,pages]="$(field files "$line") pages, $(awk -v b="$(field bytes "$line")" 'BEGIN { printf "%.0f MB", b / 1048576 }')"
    fi
    rm -rf "$d"
    d=""
  done
done

# The table: one column pair per size, then the ratio of the last two sizes.
mb() { awk -v b="$1" 'BEGIN { printf "%.0f", b / 1048576 }'; }
ratio() { awk -v a="${1:-}" -v b="${2:-}" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) printf "-"; else printf "%.2f", a / b }'; }
last=${sizes[-1]}
before=""
[ ${#sizes[@]} -ge 2 ] && before=${sizes[-2]}

echo "Benchmark boards (tarvex_gendesign bench), best of $runs run(s):"
for n in "${sizes[@]}"; do
  echo "  $n parts: ${INFO[$n,board]}; list files written in the run: $(mb "${INFO[$n,lists]}") MB${INFO[$n,pages]:+; pages: ${INFO[$n,pages]}}"
done
echo
printf '%-32s' "step"
for n in "${sizes[@]}"; do printf '%20s' "$n parts"; done
[ -n "$before" ] && printf '%16s' "$last / $before"
echo
printf '%-32s' ""
for n in "${sizes[@]}"; do printf '%10s%10s' "s" "MB"; done
[ -n "$before" ] && printf '%8s%8s' "time" "memory"
echo
row() {
  local label=$1 key=$2
  printf '%-32s' "$label"
  for n in "${sizes[@]}"; do printf '%10s%10s' "${T[$n,$key]:--}" "${M[$n,$key]:--}"; done
  [ -n "$before" ] && printf '%8s%8s' "$(ratio "${T[$last,$key]:-}" "${T[$before,$key]:-}")" \
    "$(ratio "${M[$last,$key]:-}" "${M[$before,$key]:-}")"
  echo
}
for s in "${steps[@]}"; do row "$s" "$s"; done
for n in "${sizes[@]}"; do
  sum=0
  for s in "${steps[@]}"; do [ "$s" = corvish ] || sum=$(awk -v a="$sum" -v b="${T[$n,$s]}" 'BEGIN { print a + b }'); done
  T[$n,before_pages]=$(awk -v a="$sum" 'BEGIN { printf "%.2f", a }')
done
row "steps before the pages" before_pages
row "load+save (no-op step)" noop
row "floor: lists read/split/write" floor
[ $pages -eq 1 ] && row "floor: pages from one buffer" pagefloor

echo
echo "Against the targets:"
for n in "${sizes[@]}"; do
  slowest=""
  for s in "${steps[@]}"; do
    [ "$s" = corvish ] && continue
    if [ -z "$slowest" ] || awk -v a="${T[$n,$s]}" -v b="${T[$n,$slowest]}" 'BEGIN { exit !(a > b) }'; then slowest=$s; fi
  done
  worst=""; worst_ratio=0
  for s in "${steps[@]}"; do
    # A process's own few megabytes hide what small inputs cost.
    [ "${IN[$n,$s]}" -ge 1048576 ] || continue
    q=$(awk -v m="${M[$n,$s]}" -v b="${IN[$n,$s]}" 'BEGIN { printf "%.2f", m * 1048576 / b }')
    if awk -v a="$q" -v b="$worst_ratio" 'BEGIN { exit !(a > b) }'; then worst=$s; worst_ratio=$q; fi
  done
  echo "  $n parts:"
  printf '    %-72s%s\n' "steps before the pages: ${T[$n,before_pages]} s in all, slowest $slowest ${T[$n,$slowest]} s" \
    "(at 5,000 parts: under 10 s, each under 1 s)"
  printf '    %-72s%s\n' "load+save: $(ratio "${T[$n,noop]}" "${T[$n,floor]}") x its floor" "(at most 3 x)"
  if [ -n "${T[$n,corvish]:-}" ]; then
    pages_only=$(awk -v a="${T[$n,corvish]}" -v b="${T[$n,noop]}" 'BEGIN { print a - b }')
    printf '    %-72s%s\n' "pages step: $(ratio "${T[$n,corvish]}" "${T[$n,pagefloor]}") x its floor," \
      "(at most 1.5 x)"
    printf '    %-72s\n' "  $(ratio "$pages_only" "${T[$n,pagefloor]}") x without a load and save of its stage"
  fi
  printf '    %-72s%s\n' "peak memory: at most $worst_ratio x the list bytes a step loads (${worst:-none loads 1 MB})" \
    "(at most 3 x)"
done
if [ -n "$before" ]; then
  printf '  %-74s%s\n' "$last parts: $(ratio "${T[$last,before_pages]}" "${T[$before,before_pages]}") x the time of $before before the pages" \
    "(10,000 to 5,000: at most 2.2 x)"
fi
