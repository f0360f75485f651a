#!/usr/bin/env bash
# Throughput, CPU time and peak memory of the engine at several segment counts next to aria2c,
# axel and curl, all fetching the same file from a private nginx on 127.0.0.1: once unthrottled,
# once with nginx's per-connection limit_rate. Needs `make build` first. Knobs (environment):
# SIZE_MIB, SEGMENTS (space separated), THROTTLED_SIZE_MIB, THROTTLE_RATE (nginx syntax: 4m =
# 4 MiB/s per connection), REPEAT, DOWNLOAD_BENCH.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
bench=${DOWNLOAD_BENCH:-$repo/build/bench/download_bench}
SIZE_MIB=${SIZE_MIB:-512}
SEGMENTS=${SEGMENTS:-1 4 8 16 32}
THROTTLED_SIZE_MIB=${THROTTLED_SIZE_MIB:-256}
THROTTLE_RATE=${THROTTLE_RATE:-4m}
REPEAT=${REPEAT:-5}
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

# CPU seconds (user + system) nginx's workers have used so far.
nginx_cpu() {
  local pid total=0 ticks
  ticks=$(getconf CLK_TCK)
  for pid in $(pgrep -P "$NGINX_PID"); do
    total=$((total + $(awk '{ print $14 + $15 }' "/proc/$pid/stat")))
  done
  awk -v t="$total" -v k="$ticks" 'BEGIN { printf "%.2f", t / k }'
}

# run_tool TOOL URL DIR: downloads into DIR, prints
# "wall_seconds cpu_seconds peak_rss_kib server_cpu_seconds path".
# TOOL is aria2c, axel, curl, zandrel (automatic segments) or zandrel-N (N segments).
run_tool() {
  local tool=$1 url=$2 dir=$3 name
  name=$(basename "$url")
  local -a cmd
  case $tool in
    zandrel) cmd=("$bench" "$url" "$dir") ;;
    zandrel-*) cmd=("$bench" "$url" "$dir" --segments "${tool#zandrel-}") ;;
    aria2c)
      cmd=(aria2c --no-conf -q -x"$CONNECTIONS" -s"$CONNECTIONS" -k1M --file-allocation=none
        --allow-overwrite=true --auto-file-renaming=false --disable-ipv6 -d "$dir" -o "$name" "$url") ;;
    axel) cmd=(axel -q -n "$CONNECTIONS" -o "$dir/$name" "$url") ;;
    curl) cmd=(curl -s -S --fail -o "$dir/$name" "$url") ;;
  esac
  local t0 t1 s0 s1
  s0=$(nginx_cpu)
  t0=$(date +%s%N)
  if ! /usr/bin/time -f '%U %S %M' -o "$work/time.txt" "${cmd[@]}" >"$work/out.txt" 2>"$work/err.txt"; then
    echo "$tool failed:" >&2
    cat "$work/out.txt" "$work/err.txt" >&2
    return 1
  fi
  t1=$(date +%s%N)
  s1=$(nginx_cpu)
  local path=$dir/$name
  if [[ $tool == zandrel* ]]; then
    path=$(tail -n 1 "$work/out.txt" | sed -n 's/.* path=//p')
  fi
  tail -n 1 "$work/time.txt" | awk -v w=$((t1 - t0)) -v s="$(awk -v a="$s0" -v b="$s1" 'BEGIN { print b - a }')" \
    -v p="$path" '{ printf "%.3f %.2f %d %.2f %s\n", w / 1e9, $1 + $2, $3, s, p }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure URL BYTES RUNS CHECK_SHA TOOL...: runs every tool once per round, RUNS rounds, and fills
# the medians of wall, CPU, peak RSS and the server's CPU, and of each round's ratios to aria2c (so
# that a machine whose speed drifts between rounds still compares like with like).
declare -A speed cpu wall rss server speed_ratio cpu_ratio
measure() {
  local url=$1 bytes=$2 runs=$3 check_sha=$4 tool i
  shift 4
  local -a tools=("$@")
  rm -f "$work"/runs-*.txt
  for ((i = 1; i <= runs; i++)); do
    for tool in "${tools[@]}"; do
      local dir=$work/out-$tool
      rm -rf "$work"/out-*
      mkdir "$dir"
      # Dirty pages of the previous run would be written back during this one.
      sync
      local result run_wall run_cpu run_rss run_server path size
      result=$(run_tool "$tool" "$url" "$dir")
      read -r run_wall run_cpu run_rss run_server path <<<"$result"
      size=$(stat -c %s "$path")
      if [ "$size" -ne "$bytes" ]; then
        echo "$tool wrote $size bytes, expected $bytes" >&2
        exit 1
      fi
      if [ "$check_sha" = yes ] && [[ $tool == zandrel* ]] && [ "$i" -eq 1 ]; then
        if [ "$(sha256sum <"$path")" != "$(sha256sum <"$work/data/$(basename "$url")")" ]; then
          echo "$tool's file differs from the source" >&2
          exit 1
        fi
      fi
      echo "$run_wall $run_cpu $run_rss $run_server" >>"$work/runs-$tool.txt"
    done
  done
  rm -rf "$work"/out-*
  # nginx_cpu_s: what the server used meanwhile. On 127.0.0.1 the kernel does part of the
  # sending in the receiver's process, more of it the more connections there are.
  printf '  %-11s %9s %7s %6s %8s %12s   %s\n' tool MiB/s wall_s cpu_s rss_MiB nginx_cpu_s "runs (wall/cpu/rss_MiB)"
  for tool in "${tools[@]}"; do
    local f=$work/runs-$tool.txt
    wall[$tool]=$(cut -d' ' -f1 "$f" | median)
    cpu[$tool]=$(cut -d' ' -f2 "$f" | median)
    rss[$tool]=$(cut -d' ' -f3 "$f" | median | awk '{ printf "%.1f", $1 / 1024 }')
    server[$tool]=$(cut -d' ' -f4 "$f" | median)
    speed[$tool]=$(awk -v b="$bytes" -v w="${wall[$tool]}" 'BEGIN { printf "%.1f", b / 1048576 / w }')
    printf '  %-11s %9s %7s %6s %8s %12s   %s\n' "$tool" "${speed[$tool]}" "${wall[$tool]}" "${cpu[$tool]}" "${rss[$tool]}" \
      "${server[$tool]}" \
      "$(awk '{ printf "%s%s/%s/%.0f", (NR > 1 ? " " : ""), $1, $2, $3 / 1024 }' "$f")"
  done
  [[ " ${tools[*]} " == *" aria2c "* ]] || return 0
  echo "  ratios to aria2c (median of the rounds' ratios):"
  for tool in "${tools[@]}"; do
    [ "$tool" = aria2c ] && continue
    speed_ratio[$tool]=$(paste -d' ' "$work/runs-$tool.txt" "$work/runs-aria2c.txt" | awk '{ print $5 / $1 }' | median)
    cpu_ratio[$tool]=$(paste -d' ' "$work/runs-$tool.txt" "$work/runs-aria2c.txt" |
      awk '{ print ($6 > 0 ? $2 / $6 : 999) }' | median)
    printf '  %-11s throughput x%.2f, cpu x%.2f\n' "$tool" "${speed_ratio[$tool]}" "${cpu_ratio[$tool]}"
  done
}

echo "creating ${SIZE_MIB} MiB and ${THROTTLED_SIZE_MIB} MiB source files in $work"
make_file "$work/data/big.bin" "$SIZE_MIB"
make_file "$work/data/throttled.bin" "$THROTTLED_SIZE_MIB"

engine_tools=()
for n in $SEGMENTS; do engine_tools+=("zandrel-$n"); done
echo
echo "== unthrottled: ${SIZE_MIB} MiB, $REPEAT rounds, zandrel-N = N segments, aria2c/axel with $CONNECTIONS" \
  "connections; medians (the engine's files are checked by sha256)"
nginx_start "$work/nginx" "$work/data" 0
measure "http://127.0.0.1:$NGINX_PORT/big.bin" $((SIZE_MIB * 1048576)) "$REPEAT" yes "${engine_tools[@]}" aria2c axel curl
nginx_stop
first=${engine_tools[0]}
last=${engine_tools[${#engine_tools[@]} - 1]}
awk -v lo="$first" -v hi="$last" -v c1="${cpu[$first]}" -v cn="${cpu[$last]}" -v cr="${cpu_ratio[$last]}" \
  -v sr="${speed_ratio[$last]}" -v m="${rss[$last]}" -v ma="${rss[aria2c]}" -v size="$SIZE_MIB" 'BEGIN {
  yn = "no yes"; split(yn, w, " ")
  printf "  targets for %s: cpu <= 1.5 x %s (x%.2f): %s; cpu <= 0.8 x aria2c (x%.2f): %s;\n", hi, lo,
    (c1 > 0 ? cn / c1 : 999), w[1 + (cn <= 1.5 * c1)], cr, w[1 + (cr <= 0.8)]
  printf "  throughput >= 4 x aria2c (x%.2f): %s; peak RSS <= 64 MiB for %d MiB (%.1f): %s; peak RSS <= aria2c (%.1f): %s\n",
    sr, w[1 + (sr >= 4)], size, m, w[1 + (m <= 64)], ma, w[1 + (m <= ma)]
}'

throttled_bytes=$((THROTTLED_SIZE_MIB * 1048576))
segments=$(auto_segments "$throttled_bytes")
rate_bytes=$(bytes_of_rate "$THROTTLE_RATE")
echo
echo "== throttled: nginx limit_rate $THROTTLE_RATE per connection, ${THROTTLED_SIZE_MIB} MiB" \
  "(smaller than the unthrottled file to keep curl's single connection short), one run each"
nginx_start "$work/nginx" "$work/data" "$THROTTLE_RATE"
measure "http://127.0.0.1:$NGINX_PORT/throttled.bin" "$throttled_bytes" 1 no zandrel aria2c axel curl
nginx_stop
awk -v n="$segments" -v r="$rate_bytes" -v s="${speed[zandrel]}" 'BEGIN {
  t = n * r / 1048576
  printf "  target: %d segments x %.2f MiB/s = %.2f MiB/s; zandrel reaches %.1f%% (target >= 95%%: %s)\n",
    n, r / 1048576, t, 100 * s / t, (s >= 0.95 * t) ? "yes" : "no"
  print "  (nginx lets each connection run up to about a second ahead of its limit, so a little over 100% is normal)"
}'
