#!/usr/bin/env bash
# Throughput and CPU time of the engine next to aria2c, axel and curl, all fetching the same
# file from a private nginx on 127.0.0.1: once unthrottled, once with nginx's per-connection
# limit_rate. Needs `make build` first. Knobs (environment): SIZE_MIB, THROTTLED_SIZE_MIB,
# THROTTLE_RATE (nginx syntax: 4m = 4 MiB/s per connection), REPEAT, DOWNLOAD_BENCH.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
bench=${DOWNLOAD_BENCH:-$repo/build/bench/download_bench}
SIZE_MIB=${SIZE_MIB:-1024}
THROTTLED_SIZE_MIB=${THROTTLED_SIZE_MIB:-256}
THROTTLE_RATE=${THROTTLE_RATE:-4m}
REPEAT=${REPEAT:-3}
CONNECTIONS=16

# shellcheck source=lib_nginx.sh
source "$here/lib_nginx.sh"

bench_require "$bench" /usr/sbin/nginx aria2c axel curl /usr/bin/time openssl sha256sum python3

bench_workdir throughput

# Keyed AES-CTR over zeros: incompressible bytes at several GB/s, unlike /dev/urandom.
make_file() {
  head -c $(($2 * 1048576)) /dev/zero |
    openssl enc -aes-128-ctr -K 7a616e6472656c2d62656e63682d3031 -iv 00000000000000000000000000000000 >"$1"
}

bytes_of_rate() {
  local rate=$1
  case $rate in
    *[kK]) echo $((${rate%?} * 1024)) ;;
    *[mM]) echo $((${rate%?} * 1048576)) ;;
    *) echo "$rate" ;;
  esac
}

# The engine's automatic segment count for a size (download_segments.cpp).
auto_segments() {
  local b=$1 mib=1048576
  if ((b < mib)); then echo 1; elif ((b < 10 * mib)); then echo 4; elif ((b < 100 * mib)); then echo 8
  elif ((b < 1024 * mib)); then echo 16; else echo 32; fi
}

# run_tool TOOL URL DIR: downloads into DIR, prints "wall_seconds cpu_seconds path".
run_tool() {
  local tool=$1 url=$2 dir=$3 name
  name=$(basename "$url")
  local -a cmd
  case $tool in
    zandrel) cmd=("$bench" "$url" "$dir") ;;
    aria2c)
      cmd=(aria2c --no-conf -q -x"$CONNECTIONS" -s"$CONNECTIONS" -k1M --file-allocation=none
        --allow-overwrite=true --auto-file-renaming=false --disable-ipv6 -d "$dir" -o "$name" "$url") ;;
    axel) cmd=(axel -q -n "$CONNECTIONS" -o "$dir/$name" "$url") ;;
    curl) cmd=(curl -s -S --fail -o "$dir/$name" "$url") ;;
  esac
  local t0 t1
  t0=$(date +%s%N)
  if ! /usr/bin/time -f '%U %S' -o "$work/time.txt" "${cmd[@]}" >"$work/out.txt" 2>"$work/err.txt"; then
    echo "$tool failed:" >&2
    cat "$work/out.txt" "$work/err.txt" >&2
    return 1
  fi
  t1=$(date +%s%N)
  local path=$dir/$name
  if [ "$tool" = zandrel ]; then
    path=$(tail -n 1 "$work/out.txt" | sed -n 's/.* path=//p')
  fi
  tail -n 1 "$work/time.txt" | awk -v w=$((t1 - t0)) -v p="$path" '{ printf "%.3f %.2f %s\n", w / 1e9, $1 + $2, p }'
}

# measure LABEL FILE_NAME BYTES RUNS CHECK_SHA: fills the tool results for one file.
declare -A speed cpu wall
measure() {
  local url=$1 bytes=$2 runs=$3 check_sha=$4 tool i
  for tool in zandrel aria2c axel curl; do
    : >"$work/runs.txt"
    for ((i = 1; i <= runs; i++)); do
      local dir=$work/out-$tool-$i
      rm -rf "$work"/out-*
      mkdir "$dir"
      sync
      local result run_wall run_cpu path size
      result=$(run_tool "$tool" "$url" "$dir")
      read -r run_wall run_cpu path <<<"$result"
      size=$(stat -c %s "$path")
      if [ "$size" -ne "$bytes" ]; then
        echo "$tool wrote $size bytes, expected $bytes" >&2
        exit 1
      fi
      if [ "$check_sha" = yes ] && [ "$tool" = zandrel ] && [ "$i" -eq 1 ]; then
        if [ "$(sha256sum <"$path")" != "$(sha256sum <"$work/data/$(basename "$url")")" ]; then
          echo "zandrel's file differs from the source" >&2
          exit 1
        fi
        echo "  sha256 of zandrel's file matches the source"
      fi
      echo "$run_wall $run_cpu" >>"$work/runs.txt"
    done
    rm -rf "$work"/out-*
    # The median run by wall time, with that run's CPU time.
    local median
    median=$(sort -n "$work/runs.txt" | awk -v n="$runs" 'NR == int((n + 1) / 2)')
    wall[$tool]=${median% *}
    cpu[$tool]=${median#* }
    speed[$tool]=$(awk -v b="$bytes" -v w="${wall[$tool]}" 'BEGIN { printf "%.1f", b / 1048576 / w }')
  done
  printf '  %-8s %9s %8s %7s\n' tool MiB/s wall_s cpu_s
  for tool in zandrel aria2c axel curl; do
    printf '  %-8s %9s %8s %7s\n' "$tool" "${speed[$tool]}" "${wall[$tool]}" "${cpu[$tool]}"
  done
  for tool in aria2c axel curl; do
    awk -v t="$tool" -v s1="${speed[zandrel]}" -v s2="${speed[$tool]}" -v c1="${cpu[zandrel]}" -v c2="${cpu[$tool]}" \
      'BEGIN { printf "  zandrel / %-6s throughput x%.2f, cpu x%s\n", t, s1 / s2, (c2 > 0 ? sprintf("%.2f", c1 / c2) : "inf") }'
  done
}

echo "creating ${SIZE_MIB} MiB and ${THROTTLED_SIZE_MIB} MiB source files in $work"
make_file "$work/data/big.bin" "$SIZE_MIB"
make_file "$work/data/throttled.bin" "$THROTTLED_SIZE_MIB"

echo
echo "== unthrottled: ${SIZE_MIB} MiB, median of $REPEAT runs, aria2c/axel with $CONNECTIONS connections"
nginx_start "$work/nginx" "$work/data" 0
measure "http://127.0.0.1:$NGINX_PORT/big.bin" $((SIZE_MIB * 1048576)) "$REPEAT" yes
verdict=no
awk -v s1="${speed[zandrel]}" -v s2="${speed[aria2c]}" -v c1="${cpu[zandrel]}" -v c2="${cpu[aria2c]}" \
  'BEGIN { exit !(s1 >= s2 && c1 <= c2) }' && verdict=yes
echo "  target (throughput >= aria2c, cpu <= aria2c): $verdict"
nginx_stop

throttled_bytes=$((THROTTLED_SIZE_MIB * 1048576))
segments=$(auto_segments "$throttled_bytes")
rate_bytes=$(bytes_of_rate "$THROTTLE_RATE")
echo
echo "== throttled: nginx limit_rate $THROTTLE_RATE per connection, ${THROTTLED_SIZE_MIB} MiB" \
  "(smaller than the unthrottled file to keep curl's single connection short), one run each"
nginx_start "$work/nginx" "$work/data" "$THROTTLE_RATE"
measure "http://127.0.0.1:$NGINX_PORT/throttled.bin" "$throttled_bytes" 1 no
nginx_stop
awk -v n="$segments" -v r="$rate_bytes" -v s="${speed[zandrel]}" 'BEGIN {
  t = n * r / 1048576
  printf "  target: %d segments x %.2f MiB/s = %.2f MiB/s; zandrel reaches %.1f%% (target >= 95%%: %s)\n",
    n, r / 1048576, t, 100 * s / t, (s >= 0.95 * t) ? "yes" : "no"
  print "  (nginx lets each connection run up to about a second ahead of its limit, so a little over 100% is normal)"
}'
