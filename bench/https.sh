#!/usr/bin/env bash
# HTTPS next to aria2c and curl, from a private nginx on 127.0.0.1 with a certificate made for the
# run (trusted through each tool's CA option; the machine's store is not touched): HTTP/1.1 and
# HTTP/2 over TLS, ours at one segment and at the automatic count. Then one connection throttled
# among eight: nginx slows every answer that starts at the first byte, as a slow path would.
# Needs `make build` first. Knobs (environment): SIZE_MIB, SLOW_SIZE_MIB, SLOW_RATE (nginx
# syntax), REPEAT, DOWNLOAD_BENCH.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
bench=${DOWNLOAD_BENCH:-$repo/build/bench/download_bench}
SIZE_MIB=${SIZE_MIB:-256}
SLOW_SIZE_MIB=${SLOW_SIZE_MIB:-32}
SLOW_RATE=${SLOW_RATE:-256k}
REPEAT=${REPEAT:-3}

# shellcheck source=lib_nginx.sh
source "$here/lib_nginx.sh"

bench_require "$bench" /usr/sbin/nginx aria2c curl /usr/bin/time openssl sha256sum python3

bench_workdir https

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$work/key.pem" \
  -out "$work/cert.pem" -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null
ca=$work/cert.pem

# Keyed AES-CTR over zeros: incompressible bytes at several GB/s, unlike /dev/urandom.
make_file() {
  head -c $(($2 * 1048576)) /dev/zero |
    openssl enc -aes-128-ctr -K 7a616e6472656c2d62656e63682d3031 -iv 00000000000000000000000000000000 >"$1"
}

# run_tool TOOL URL DIR: prints "wall_seconds cpu_seconds path".
run_tool() {
  local tool=$1 url=$2 dir=$3 name
  name=$(basename "$url")
  local -a cmd
  case $tool in
    zandrel) cmd=("$bench" "$url" "$dir" --ca-file "$ca") ;;
    zandrel-*) cmd=("$bench" "$url" "$dir" --segments "${tool#zandrel-}" --ca-file "$ca") ;;
    aria2c-*)
      local n=${tool#aria2c-}
      cmd=(aria2c --no-conf -q -x"$n" -s"$n" -k1M --file-allocation=none --allow-overwrite=true
        --auto-file-renaming=false --disable-ipv6 --ca-certificate="$ca" -d "$dir" -o "$name" "$url") ;;
    curl) cmd=(curl -s -S --fail --cacert "$ca" -o "$dir/$name" "$url") ;;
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
  if [[ $tool == zandrel* ]]; then
    path=$(tail -n 1 "$work/out.txt" | sed -n 's/.* path=//p')
  fi
  tail -n 1 "$work/time.txt" | awk -v w=$((t1 - t0)) -v p="$path" '{ printf "%.3f %.2f %s\n", w / 1e9, $1 + $2, p }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure URL SOURCE RUNS TOOL...: every tool once per round; medians of wall and CPU in wall[]
# and cpu[]. Every file is checked against the source.
declare -A wall cpu
measure() {
  local url=$1 source=$2 runs=$3 tool i
  shift 3
  local -a tools=("$@")
  local want
  want=$(sha256sum <"$source")
  rm -f "$work"/runs-*.txt
  for ((i = 1; i <= runs; i++)); do
    for tool in "${tools[@]}"; do
      local dir=$work/out-$tool
      rm -rf "$work"/out-*
      mkdir "$dir"
      sync
      local result run_wall run_cpu path
      result=$(run_tool "$tool" "$url" "$dir")
      read -r run_wall run_cpu path <<<"$result"
      if [ "$(sha256sum <"$path")" != "$want" ]; then
        echo "$tool's file differs from the source" >&2
        exit 1
      fi
      echo "$run_wall $run_cpu" >>"$work/runs-$tool.txt"
    done
  done
  rm -rf "$work"/out-*
  printf '  %-11s %7s %6s   %s\n' tool wall_s cpu_s "runs (wall/cpu)"
  for tool in "${tools[@]}"; do
    local f=$work/runs-$tool.txt
    wall[$tool]=$(cut -d' ' -f1 "$f" | median)
    cpu[$tool]=$(cut -d' ' -f2 "$f" | median)
    printf '  %-11s %7s %6s   %s\n' "$tool" "${wall[$tool]}" "${cpu[$tool]}" \
      "$(awk '{ printf "%s%s/%s", (NR > 1 ? " " : ""), $1, $2 }' "$f")"
  done
}

# yes or no for "A <= FACTOR x B".
within() { awk -v a="$1" -v f="$2" -v b="$3" 'BEGIN { print (a <= f * b) ? "yes" : "no" }'; }

echo "creating ${SIZE_MIB} MiB and ${SLOW_SIZE_MIB} MiB source files in $work"
make_file "$work/data/big.bin" "$SIZE_MIB"
make_file "$work/data/slow.bin" "$SLOW_SIZE_MIB"

export NGINX_TLS="$work/cert.pem $work/key.pem"
for http2 in 0 1; do
  export NGINX_HTTP2=$http2
  label="HTTP/1.1 over TLS"
  [ "$http2" = 1 ] && label="HTTP/2 over TLS (aria2c speaks HTTP/1.1 only)"
  echo
  echo "== $label: ${SIZE_MIB} MiB, $REPEAT rounds; zandrel = automatic segments, zandrel-1 = one; medians"
  nginx_start "$work/nginx" "$work/data" 0
  measure "https://127.0.0.1:$NGINX_PORT/big.bin" "$work/data/big.bin" "$REPEAT" zandrel zandrel-1 aria2c-16 curl
  nginx_stop
  # aria2c's CPU is its HTTP/1.1 one in both rounds; over HTTP/2 ours may take a little more.
  share=0.8
  [ "$http2" = 1 ] && share=0.9
  echo "  targets for zandrel: cpu <= $share x aria2c-16: $(within "${cpu[zandrel]}" "$share" "${cpu[aria2c-16]}");" \
    "cpu <= 1.5 x zandrel-1: $(within "${cpu[zandrel]}" 1.5 "${cpu[zandrel-1]}");" \
    "wall <= aria2c-16: $(within "${wall[zandrel]}" 1.0 "${wall[aria2c-16]}");" \
    "wall <= zandrel-1: $(within "${wall[zandrel]}" 1.0 "${wall[zandrel-1]}")"
done

unset NGINX_TLS NGINX_HTTP2
echo
echo "== one slow connection: answers from the first byte at $SLOW_RATE, the others at full speed;" \
  "${SLOW_SIZE_MIB} MiB over 8 connections, plain HTTP, $REPEAT rounds"
export NGINX_HTTP_EXTRA="map \$http_range \$first_range_rate { \"~^bytes=0-\" $SLOW_RATE; \"\" $SLOW_RATE; default 0; }"
nginx_start "$work/nginx" "$work/data" '$first_range_rate'
measure "http://127.0.0.1:$NGINX_PORT/slow.bin" "$work/data/slow.bin" "$REPEAT" zandrel-8 aria2c-8
nginx_stop
echo "  target: zandrel-8 time <= 0.3 x aria2c-8: $(within "${wall[zandrel-8]}" 0.3 "${wall[aria2c-8]}")"
