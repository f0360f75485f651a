#!/usr/bin/env bash
# Whether the per-download limit (--speed-limit) and the process-wide one (--global-limit) hold
# over a transfer of several seconds from a private, unthrottled nginx on 127.0.0.1.
# Needs `make build` first. Knobs (environment): LIMITS (bytes/s, space separated), DURATION
# (seconds each download should take at its limit), TOLERANCE_PCT, DOWNLOAD_BENCH.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
bench=${DOWNLOAD_BENCH:-$repo/build/bench/download_bench}
LIMITS=${LIMITS:-524288 4194304 52428800}
DURATION=${DURATION:-5}
TOLERANCE_PCT=${TOLERANCE_PCT:-5}

# shellcheck source=lib_nginx.sh
source "$here/lib_nginx.sh"

bench_require "$bench" /usr/sbin/nginx curl openssl python3

bench_workdir rate

for limit in $LIMITS; do
  head -c $((limit * DURATION)) /dev/zero |
    openssl enc -aes-128-ctr -K 7a616e6472656c2d62656e63682d3031 -iv 00000000000000000000000000000000 \
      >"$work/data/$limit.bin"
done
nginx_start "$work/nginx" "$work/data" 0

failures=0
printf '%-14s %12s %10s %9s %12s %7s %s\n' mode limit_B/s bytes seconds achieved_B/s ratio "within ${TOLERANCE_PCT}%"
for limit in $LIMITS; do
  for flag in --speed-limit --global-limit; do
    rm -rf "$work/out"
    mkdir "$work/out"
    if ! "$bench" "http://127.0.0.1:$NGINX_PORT/$limit.bin" "$work/out" "$flag" "$limit" >"$work/run.txt"; then
      cat "$work/run.txt" >&2
      exit 1
    fi
    line=$(tail -n 1 "$work/run.txt")
    bytes=$(sed -n 's/.* bytes=\([0-9]*\) .*/\1/p' <<<"$line")
    seconds=$(sed -n 's/.* seconds=\([0-9.]*\) .*/\1/p' <<<"$line")
    verdict=$(awk -v b="$bytes" -v s="$seconds" -v l="$limit" -v t="$TOLERANCE_PCT" -v m="${flag#--}" 'BEGIN {
      r = b / s / l
      ok = (r >= 1 - t / 100 && r <= 1 + t / 100) ? "yes" : "no"
      printf "%-14s %12d %10d %9.3f %12.0f %7.4f %s\n", m, l, b, s, b / s, r, ok
    }')
    echo "$verdict"
    [[ $verdict == *yes ]] || failures=$((failures + 1))
  done
done
rm -rf "$work/out"
echo "limits outside ${TOLERANCE_PCT}%: $failures"
