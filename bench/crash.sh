#!/usr/bin/env bash
# What a crash costs a running download: ROUNDS (20) rounds of a download of SIZE_MIB (128) MiB over
# 16 connections from a private nginx on 127.0.0.1 at RATE (1m) per connection, each killed with
# SIGKILL at a random moment up to LATEST (6) seconds in; prints what a restart fetches again (not in
# the list file then), each round and the median and worst. Needs `make build` first.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
bench=${CRASH_BENCH:-$repo/build/bench/crash_bench}
ROUNDS=${ROUNDS:-20}
SIZE_MIB=${SIZE_MIB:-128}
RATE=${RATE:-1m}
LATEST=${LATEST:-6}

# shellcheck source=lib_nginx.sh
source "$here/lib_nginx.sh"
bench_require "$bench" /usr/sbin/nginx

bench_workdir crash
mkdir -p "$work/www"
head -c $((SIZE_MIB * 1048576)) /dev/urandom >"$work/www/big.bin"
nginx_start "$work/nginx" "$work/www" "$RATE"
"$bench" "$ROUNDS" "http://127.0.0.1:$NGINX_PORT/big.bin" "$work/rounds" "$LATEST"
