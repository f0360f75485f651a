# shellcheck shell=bash
# Sourced by the benchmark scripts: a private nginx on 127.0.0.1 serving one folder.
#   nginx_start WORK_DIR DATA_DIR [LIMIT_RATE]   sets NGINX_PORT and NGINX_PID
#   nginx_stop
# LIMIT_RATE is nginx's per-connection limit_rate (bytes/s, or 20m style, or a variable); 0 means none.
# Optional: NGINX_TLS="CERT KEY" serves HTTPS (NGINX_HTTP2=1 with HTTP/2 too); NGINX_HTTP_EXTRA is
# put into the http block (a map, say).

NGINX_BIN=${NGINX_BIN:-/usr/sbin/nginx}
NGINX_PID=
NGINX_PORT=

_nginx_free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

nginx_start() {
  local dir=$1 root=$2 rate=${3:-0}
  local user_line= listen_opts= tls_lines= scheme=http
  if [ -n "${NGINX_TLS:-}" ]; then
    read -r _cert _key <<<"$NGINX_TLS"
    listen_opts=" ssl"
    [ "${NGINX_HTTP2:-0}" = 1 ] && listen_opts+=" http2"
    tls_lines="ssl_certificate $_cert; ssl_certificate_key $_key;"
    scheme=https
  fi
  # As root the workers would otherwise drop to nobody and could not read a private temp folder.
  [ "$(id -u)" -eq 0 ] && user_line="user $(id -un) $(id -gn);"
  mkdir -p "$dir/tmp"
  local _
  for _ in 1 2 3 4 5; do
    NGINX_PORT=$(_nginx_free_port)
    cat >"$dir/nginx.conf" <<EOF
$user_line
worker_processes 4;
pid $dir/nginx.pid;
error_log $dir/error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $dir/tmp/body;
  proxy_temp_path $dir/tmp/proxy;
  fastcgi_temp_path $dir/tmp/fastcgi;
  uwsgi_temp_path $dir/tmp/uwsgi;
  scgi_temp_path $dir/tmp/scgi;
  default_type application/octet-stream;
  sendfile on;
  tcp_nopush on;
  ${NGINX_HTTP_EXTRA:-}
  server {
    listen 127.0.0.1:$NGINX_PORT$listen_opts;
    $tls_lines
    root $root;
    limit_rate $rate;
  }
}
EOF
    "$NGINX_BIN" -p "$dir" -c "$dir/nginx.conf" -e "$dir/error.log" -g 'daemon off;' &
    NGINX_PID=$!
    local _wait
    for _wait in $(seq 50); do
      if ! kill -0 "$NGINX_PID" 2>/dev/null; then
        break
      fi
      if curl -s -k -o /dev/null "$scheme://127.0.0.1:$NGINX_PORT/"; then
        return 0
      fi
      sleep 0.1
    done
    # The port may have been taken between the probe and the bind; try another.
    nginx_stop
  done
  echo "nginx did not start; its log:" >&2
  cat "$dir/error.log" >&2 2>/dev/null
  return 1
}

nginx_stop() {
  if [ -n "$NGINX_PID" ]; then
    kill -TERM "$NGINX_PID" 2>/dev/null
    wait "$NGINX_PID" 2>/dev/null
    NGINX_PID=
  fi
}

# Exits with a hint when one of the given tools is missing.
bench_require() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "missing: $tool (run 'make build', and 'bash scripts/bootstrap' for the packages)" >&2
      exit 1
    fi
  done
}

# A private work folder in $work (with $work/data), removed and nginx stopped when the script ends.
bench_workdir() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/zandrel-$1.XXXXXX")
  trap 'nginx_stop; rm -rf "$work"' EXIT
  trap 'exit 130' INT TERM
  mkdir -p "$work/data"
}
