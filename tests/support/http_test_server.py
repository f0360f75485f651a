#!/usr/bin/python3
"""HTTP/1.1 server for the tests: routes are configured at run time over HTTP.

Usage: http_test_server.py [--tls CERT KEY] [--exit-on-stdin-eof]

Binds 127.0.0.1 on a free port, prints "PORT <n>" and serves until SIGTERM.
Control endpoints (never recorded):
  PUT  /__route?path=<url-encoded path>   JSON body of route options
  GET  /__requests                        JSON array of recorded requests (each with the
                                          client's address and port, which names its connection,
                                          and whether its TLS session was resumed)
  POST /__reset                           forget routes and requests

A route is matched by the exact request target, else by its path without the query.
Route options (all optional):
  file / body        a local file, or a UTF-8 string, as the body (neither: empty body)
  ranges             "yes" (206 for one "bytes=" range, If-Range honoured), "ignore", "reject" (416),
                     "probe" (206 only for "bytes=0-0", the whole file with 200 to any other range)
  content_length     false: no Content-Length; the body ends with the connection
  status             answer with this status (body: "body"/"file", else a short text)
  status_count       only the first this many requests get "status" (default -1, all)
  range_shift        a ranged answer starts this many bytes after the asked start (its
                     Content-Range says so): a server that sends other bytes than asked for
  redirect           a Location value; redirect_status (default 302)
  headers            extra headers, replacing defaults of the same name; a list repeats one
  header_charset     how the header lines are encoded (default "utf-8"; "latin-1" sends
                     U+0000..U+00FF as single bytes, as old servers do)
  rate               bytes per second
  slow_start         an answer whose body starts at this byte is sent at slow_rate instead
  stall_after        after this many body bytes the answer sends nothing more and holds its
                     connection until the client ends it; only answers whose body starts at
                     stall_start when that is given
  drop_after         end the connection after this many body bytes; drop_count responses
                     (default -1, all); drop_mode "close" (FIN, default) or "reset" (RST)
  total              the size to announce in Content-Length (200) and Content-Range
  delay_ms           wait before the headers
"""

import argparse
import http.server
import io
import json
import os
import re
import select
import signal
import socket
import ssl
import struct
import sys
import threading
import time
import traceback
import urllib.parse

CHUNK = 64 * 1024
RANGE_RE = re.compile(r"^\s*bytes\s*=\s*(\d*)\s*-\s*(\d*)\s*$", re.IGNORECASE)


class Abort(Exception):
    """The response ends the connection without a proper end."""


class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.routes = {}
        self.drops_left = {}
        self.statuses_left = {}
        self.requests = []

    def route_for(self, target):
        # An exact target wins; otherwise the route of the path without its query.
        with self.lock:
            if target in self.routes:
                return target, self.routes[target]
            path = target.split("?", 1)[0]
            if path in self.routes:
                return path, self.routes[path]
            return None, None

    def take_drop(self, key):
        """Whether this response is to be dropped; counts it against drop_count."""
        return self.take(self.drops_left, key)

    def take_status(self, key):
        """Whether this response gets the route's status; counts it against status_count."""
        return self.take(self.statuses_left, key)

    def take(self, counters, key):
        with self.lock:
            left = counters.get(key, -1)
            if left == 0:
                return False
            if left > 0:
                counters[key] = left - 1
            return True


STATE = State()


def parse_range(value, size):
    """(start, end) inclusive, "unsatisfiable", or None when the header is to be ignored."""
    m = RANGE_RE.match(value)
    if not m:
        return None  # several ranges or bad syntax: a server may send the whole body
    first, last = m.group(1), m.group(2)
    if first == "" and last == "":
        return None
    if first == "":
        suffix = int(last)
        if suffix == 0:
            return "unsatisfiable"
        return max(0, size - suffix), size - 1
    start = int(first)
    end = size - 1 if last == "" else min(int(last), size - 1)
    if last != "" and int(last) < start:
        return None
    if start >= size:
        return "unsatisfiable"
    return start, end


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "ZandrelTestServer"
    tls_context = None

    def setup(self):
        # The handshake happens here, in the connection's own thread, so one
        # stuck client never blocks the accept loop.
        if self.tls_context is not None:
            self.request = self.tls_context.wrap_socket(self.request, server_side=True)
        super().setup()

    def log_message(self, format, *args):
        pass

    def __getattr__(self, name):
        # Any method (GET, HEAD, POST, OPTIONS, made-up ones) reaches the router.
        if name.startswith("do_"):
            return self.dispatch
        raise AttributeError(name)

    # ---- plumbing -------------------------------------------------------

    def read_body(self):
        if self.headers.get("Transfer-Encoding"):
            # Chunked uploads are not decoded: end the connection rather than misread the next request.
            self.close_connection = True
            return b""
        length = self.headers.get("Content-Length")
        if length is None:
            return b""
        try:
            return self.rfile.read(int(length))
        except ValueError:
            self.close_connection = True
            return b""

    def send_head(self, status, headers):
        """Writes the status line and headers; values go out in the route's charset, unchanged."""
        reason = self.responses.get(status, ("",))[0]
        lines = [f"HTTP/1.1 {status} {reason}"]
        for name, value in headers:
            if name.lower() == "connection" and value.lower() == "close":
                self.close_connection = True
            lines.append(f"{name}: {value}")
        if self.close_connection and not any(n.lower() == "connection" for n, _ in headers):
            lines.append("Connection: close")
        self.head_sent = True
        self.wfile.write(("\r\n".join(lines) + "\r\n\r\n").encode(self.header_charset))

    def simple(self, status, body, content_type="text/plain; charset=utf-8", extra=()):
        data = body.encode("utf-8") if isinstance(body, str) else body
        headers = [("Content-Type", content_type), ("Content-Length", str(len(data)))]
        headers.extend(extra)
        self.send_head(status, headers)
        if self.command != "HEAD":
            self.wfile.write(data)

    def abort(self, reset):
        self.abort_mode = "reset" if reset else "close"
        if not reset:
            # A bare TCP close, with no TLS close_notify: the client sees a cut.
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        raise Abort()

    def finish(self):
        try:
            super().finish()
        finally:
            self.close_socket()

    def close_socket(self):
        conn = self.connection
        mode = getattr(self, "abort_mode", None)
        try:
            if mode == "reset":
                # A zero linger turns close() into a reset; closing here, before the
                # server's own shutdown(SHUT_WR), keeps a FIN from going out first.
                conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            elif mode is None and isinstance(conn, ssl.SSLSocket):
                # A clean TLS end, so a body delimited by the close reads as complete.
                conn.settimeout(2)
                conn.unwrap()
        except (OSError, ValueError):
            pass
        finally:
            conn.close()

    # ---- control endpoints --------------------------------------------

    def control(self, path, query):
        body = self.read_body()
        if path == "/__route" and self.command == "PUT":
            target = urllib.parse.parse_qs(query).get("path", [None])[0]
            if not target:
                return self.simple(400, "missing path\n")
            try:
                options = json.loads(body.decode("utf-8") or "{}")
            except ValueError as e:
                return self.simple(400, f"bad JSON: {e}\n")
            if not isinstance(options, dict):
                return self.simple(400, "route options must be a JSON object\n")
            with STATE.lock:
                STATE.routes[target] = options
                STATE.drops_left[target] = int(options.get("drop_count", -1))
                STATE.statuses_left[target] = int(options.get("status_count", -1))
            return self.simple(200, "ok\n")
        if path == "/__requests" and self.command == "GET":
            with STATE.lock:
                data = json.dumps(STATE.requests)
            return self.simple(200, data, "application/json")
        if path == "/__reset" and self.command == "POST":
            with STATE.lock:
                STATE.routes.clear()
                STATE.drops_left.clear()
                STATE.statuses_left.clear()
                STATE.requests.clear()
            return self.simple(200, "ok\n")
        return self.simple(405, "wrong method for a control endpoint\n")

    # ---- routed requests ----------------------------------------------

    def dispatch(self):
        self.head_sent = False
        self.header_charset = "utf-8"
        try:
            target = self.path
            path, _, query = target.partition("?")
            if path in ("/__route", "/__requests", "/__reset"):
                return self.control(path, query)

            headers = {}
            for name, value in self.headers.items():
                key = name.lower()
                headers[key] = headers[key] + ", " + value if key in headers else value
            with STATE.lock:
                STATE.requests.append({
                    "method": self.command,
                    "path": target,
                    "headers": headers,
                    "range": headers.get("range", ""),
                    "connection": "%s:%d" % self.client_address[:2],
                    "tls_resumed": bool(getattr(self.request, "session_reused", False)),
                })
            self.read_body()

            key, options = STATE.route_for(target)
            if options is None:
                return self.simple(404, "no route\n")
            self.answer(key, options)
        except Abort:
            self.close_connection = True
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            self.close_connection = True
        except Exception:
            # A bad route (say, a missing file) answers 500 with the reason, so the test shows it.
            self.close_connection = True
            reason = traceback.format_exc()
            sys.stderr.write(reason)
            if not self.head_sent:
                try:
                    self.simple(500, reason)
                except OSError:
                    pass

    def answer(self, key, options):
        delay = options.get("delay_ms", 0)
        if delay:
            time.sleep(delay / 1000.0)

        self.header_charset = options.get("header_charset", "utf-8")
        extra = options.get("headers", {}) or {}
        extra_names = {name.lower() for name in extra}

        def with_extra(defaults):
            out = [(n, v) for n, v in defaults if n.lower() not in extra_names]
            for name, value in extra.items():
                for v in value if isinstance(value, list) else [value]:
                    out.append((name, str(v)))
            return out

        if "redirect" in options:
            status = int(options.get("redirect_status", 302))
            defaults = [("Location", options["redirect"]), ("Content-Type", "text/plain; charset=utf-8"),
                        ("Content-Length", "9")]
            self.send_head(status, with_extra(defaults))
            if self.command != "HEAD":
                self.wfile.write(b"redirect\n")
            return

        body, size, opener = self.body_source(options)

        if "status" in options and STATE.take_status(key):
            status = int(options["status"])
            if body is None:
                data = f"status {status}\n".encode("utf-8")
                body, size, opener = data, len(data), lambda: io.BytesIO(data)
            if status in (204, 304) or status < 200:
                self.send_head(status, with_extra([]))
                return
            defaults = [("Content-Type", "text/plain; charset=utf-8"), ("Content-Length", str(size))]
            self.send_head(status, with_extra(defaults))
            if self.command != "HEAD":
                self.send_body(opener, 0, size, options, key)
            return

        if body is None:
            body, size, opener = b"", 0, lambda: io.BytesIO(b"")

        ranges = options.get("ranges", "yes")
        announced = options.get("total")
        announced = size if announced is None else int(announced)
        range_header = self.headers.get("Range")

        defaults = [("Content-Type", "application/octet-stream")]
        if ranges in ("yes", "probe"):
            defaults.append(("Accept-Ranges", "bytes"))
        elif ranges == "reject":
            defaults.append(("Accept-Ranges", "none"))

        if range_header is not None and ranges == "reject":
            return self.simple(416, "ranges refused\n", extra=[("Content-Range", f"bytes */{announced}")])

        span = None
        honoured = ranges == "yes" or (ranges == "probe" and range_header == "bytes=0-0")
        if range_header is not None and honoured and self.if_range_holds(extra):
            span = parse_range(range_header, size)
            if span == "unsatisfiable":
                return self.simple(416, "range not satisfiable\n",
                                   extra=[("Content-Range", f"bytes */{announced}")])

        use_length = options.get("content_length", True) is not False
        if not use_length:
            self.close_connection = True

        if span is not None:
            start, end = span
            start = min(start + int(options.get("range_shift", 0)), end)
            length = end - start + 1
            defaults.append(("Content-Range", f"bytes {start}-{end}/{announced}"))
            if use_length:
                defaults.append(("Content-Length", str(length)))
            self.send_head(206, with_extra(defaults))
            if self.command != "HEAD":
                self.send_body(opener, start, length, options, key)
            return

        if use_length:
            defaults.append(("Content-Length", str(announced)))
        self.send_head(200, with_extra(defaults))
        if self.command == "HEAD":
            return
        # A lying total: never send more than announced; when it promises more
        # than there is, the connection has to end after the real bytes.
        length = min(size, announced) if use_length else size
        self.send_body(opener, 0, length, options, key)
        if use_length and announced > size:
            self.abort(reset=False)

    def if_range_holds(self, extra):
        value = self.headers.get("If-Range")
        if value is None:
            return True
        lower = {n.lower(): v for n, v in extra.items()}
        if value.startswith('"') or value.startswith("W/"):
            etag = lower.get("etag")
            return etag is not None and not value.startswith("W/") and value == etag
        return value == lower.get("last-modified")

    @staticmethod
    def body_source(options):
        """(marker, size, opener): opener returns a fresh binary stream of the body."""
        if "file" in options:
            path = options["file"]
            return path, os.path.getsize(path), lambda: open(path, "rb")
        if "body" in options:
            data = str(options["body"]).encode("utf-8")
            return data, len(data), lambda: io.BytesIO(data)
        return None, 0, None

    def send_body(self, opener, start, length, options, key):
        rate = options.get("rate")
        rate = int(rate) if rate else 0
        if "slow_start" in options and int(options["slow_start"]) == start:
            rate = int(options.get("slow_rate", 0))
        drop_after = options.get("drop_after")
        drop_after = None if drop_after is None else int(drop_after)
        stall_after = options.get("stall_after")
        if "stall_start" in options and int(options["stall_start"]) != start:
            stall_after = None
        stall_after = None if stall_after is None else int(stall_after)
        if drop_after is not None and drop_after < length and STATE.take_drop(key):
            limit, drop = drop_after, True
        elif stall_after is not None and stall_after < length:
            limit, drop = stall_after, False
        else:
            limit, drop = length, False

        # Small chunks keep a low rate smooth instead of bursty.
        chunk = CHUNK if rate == 0 else max(1, min(16 * 1024, rate // 20))
        buf = bytearray(chunk)
        view = memoryview(buf)
        sent = 0
        began = time.monotonic()
        with opener() as f:
            f.seek(start)
            while sent < limit:
                n = f.readinto(view[:min(chunk, limit - sent)])
                if not n:
                    break
                self.wfile.write(view[:n])
                sent += n
                if rate:
                    wait = began + sent / rate - time.monotonic()
                    if wait > 0:
                        time.sleep(wait)
        if drop:
            self.abort(reset=options.get("drop_mode", "close") == "reset")
        if limit < length and not drop:
            self.hold_until_client_leaves()

    def hold_until_client_leaves(self):
        self.close_connection = True
        while True:
            readable, _, _ = select.select([self.connection], [], [], 0.1)
            if not readable:
                continue
            try:
                if not self.connection.recv(4096):
                    return
            except (OSError, ssl.SSLError):
                return


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 128

    def handle_error(self, request, client_address):
        err = sys.exc_info()[1]
        if isinstance(err, (ConnectionError, ssl.SSLError, socket.timeout, Abort)):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--exit-on-stdin-eof", action="store_true",
                        help="stop when stdin closes, so a crashed parent leaves nothing behind")
    args = parser.parse_args()

    if args.tls:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.tls[0], args.tls[1])
        Handler.tls_context = ctx

    server = Server(("127.0.0.1", 0), Handler)

    def stop(*_):
        # shutdown() waits for serve_forever(), so it cannot run on this thread.
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    if args.exit_on_stdin_eof:
        def watch():
            while sys.stdin.buffer.read(4096):
                pass
            server.shutdown()
        threading.Thread(target=watch, daemon=True).start()

    sys.stdout.write(f"PORT {server.server_address[1]}\n")
    sys.stdout.flush()
    try:
        server.serve_forever(poll_interval=0.1)
    finally:
        server.server_close()
        sys.stdout.flush()
        # Connection threads may still be blocked on idle keep-alive sockets.
        os._exit(0)


if __name__ == "__main__":
    main()
