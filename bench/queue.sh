#!/usr/bin/env bash
# Lists of downloads through the manager's queue next to aria2c, from a private nginx on 127.0.0.1:
# 1000 files of 16 KiB and 200 of 1 MiB at 16 at once, 200 mixed (100 x 10 KiB, 100 x 20 MiB) at
# the default 4 at once, and the 1000 small files again over HTTPS at 16 at once. REPEAT (3)
# rounds of both in turn; medians of wall and CPU time, the ratios to aria2c, and the list files
# written per download. Needs `make build` first.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
bench=${QUEUE_BENCH:-$repo/build/bench/queue_bench}
REPEAT=${REPEAT:-3}

# shellcheck source=lib_nginx.sh
source "$here/lib_nginx.sh"
bench_require "$bench" /usr/sbin/nginx aria2c /usr/bin/time python3 openssl

bench_workdir queue
mkdir -p "$work/www"

# make_files PREFIX COUNT KIB: COUNT files of KIB KiB of random bytes.
make_files() {
  local i
  for ((i = 0; i < $2; i++)); do head -c $(($3 * 1024)) /dev/urandom >"$work/www/$1-$i.bin"; done
}
make_files small 1000 16
make_files mid 200 1024
make_files tiny 100 10
make_files big 100 20480

nginx_start "$work/nginx" "$work/www"
base="http://127.0.0.1:$NGINX_PORT"
plain_pid=$NGINX_PID
# The same files over HTTPS from a second nginx, with a certificate made for the run. Both tools
# trust it through a bundle that holds the system's certificates too, so that each reads as many
# as it would from the system's store.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$work/key.pem" \
  -out "$work/cert.pem" -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null
cat /etc/ssl/certs/ca-certificates.crt "$work/cert.pem" >"$work/bundle.pem" 2>/dev/null || cp "$work/cert.pem" "$work/bundle.pem"
NGINX_TLS="$work/cert.pem $work/key.pem" nginx_start "$work/nginx-tls" "$work/www"
tls_pid=$NGINX_PID
tls_base="https://127.0.0.1:$NGINX_PORT"
trap 'kill -TERM "$plain_pid" "$tls_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# url_list NAME BASE PREFIX... : one address per file of those prefixes, interleaved by number.
url_list() {
  local name=$1 from=$2 i p
  shift 2
  : >"$work/$name.txt"
  for ((i = 0; i < 1000; i++)); do
    for p in "$@"; do [ -f "$work/www/$p-$i.bin" ] && echo "$from/$p-$i.bin" >>"$work/$name.txt"; done
  done
  return 0
}
url_list small "$base" small
url_list mid "$base" mid
url_list mixed "$base" tiny big
url_list secure "$tls_base" small

# run TOOL LIST CONCURRENT: prints "wall cpu writes".
run() {
  local tool=$1 list=$2 n=$3
  rm -rf "$work/out" "$work/data"
  mkdir -p "$work/out"
  local t0 t1 ca=() aria_ca=()
  if [ "$list" = secure ]; then
    ca=("$work/bundle.pem")
    aria_ca=(--ca-certificate="$work/bundle.pem")
  fi
  t0=$(date +%s%N)
  if [ "$tool" = zandrel ]; then
    /usr/bin/time -f '%U %S' -o "$work/time.txt" "$bench" "$work/$list.txt" "$work/out" "$work/data" "$n" "${ca[@]}" >"$work/out.txt"
  else
    /usr/bin/time -f '%U %S' -o "$work/time.txt" aria2c --no-conf -q -j"$n" -i "$work/$list.txt" -d "$work/out" \
      --file-allocation=none --allow-overwrite=true --auto-file-renaming=false --disable-ipv6 "${aria_ca[@]}" >"$work/out.txt"
  fi
  t1=$(date +%s%N)
  local files
  files=$(find "$work/out" -type f | wc -l)
  [ "$files" -eq "$(wc -l <"$work/$list.txt")" ] || { echo "$tool: $files files of $(wc -l <"$work/$list.txt")" >&2; exit 1; }
  local writes=0
  [ "$tool" = zandrel ] && writes=$(sed -n 's/.*list_writes=\([0-9]*\).*/\1/p' "$work/out.txt")
  awk -v a="$t0" -v b="$t1" -v w="$writes" '{ printf "%.3f %.3f %s\n", (b - a) / 1e9, $1 + $2, w }' "$work/time.txt"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

for spec in "small 16 1000 x 16 KiB" "mid 16 200 x 1 MiB" "mixed 4 200 mixed (100 x 10 KiB, 100 x 20 MiB)" \
  "secure 16 1000 x 16 KiB over HTTPS"; do
  read -r list n label <<<"$spec"
  : >"$work/zandrel.txt"
  : >"$work/aria2c.txt"
  for ((r = 0; r < REPEAT; r++)); do
    run zandrel "$list" "$n" >>"$work/zandrel.txt"
    run aria2c "$list" "$n" >>"$work/aria2c.txt"
  done
  zw=$(cut -d' ' -f1 "$work/zandrel.txt" | median); zc=$(cut -d' ' -f2 "$work/zandrel.txt" | median)
  aw=$(cut -d' ' -f1 "$work/aria2c.txt" | median); ac=$(cut -d' ' -f2 "$work/aria2c.txt" | median)
  writes=$(cut -d' ' -f3 "$work/zandrel.txt" | median)
  count=$(wc -l <"$work/$list.txt")
  awk -v l="$label" -v n="$n" -v zw="$zw" -v zc="$zc" -v aw="$aw" -v ac="$ac" -v w="$writes" -v c="$count" 'BEGIN {
    printf "%s, %d at once: zandrel %.2f s, %.2f s CPU; aria2c -j%d %.2f s, %.2f s CPU; time %.2fx, CPU %.2fx; %.2f list writes a download\n",
      l, n, zw, zc, n, aw, ac, zw / aw, zc / ac, w / c }'
done
