#!/usr/bin/python3
"""Plays the program for the host's start tests, installed as `zandrel` beside a copy of the host.

Appends how it was started to `starts.jsonl` beside itself: arguments, working folder, whether it
leads a session of its own, where its standard streams go, which other descriptors it inherited
and whether SIGCHLD is ignored. Then, when the file `mode` beside it says "listen", it waits
0.6 s, listens on the bridge socket, notes each request in `requests` and answers
{"status":"opened"}; otherwise it only sleeps, like a program that never opens its socket.
"""
import json
import os
import socket
import struct
import sys
import time


def is_open(fd):
    try:
        os.fstat(fd)
        return True
    except OSError:
        return False


def stream(fd):
    try:
        return os.readlink(f"/proc/self/fd/{fd}")
    except OSError:
        return None


def receive(connection, size):
    data = b""
    while len(data) < size:
        chunk = connection.recv(size - len(data))
        if not chunk:
            return None
        data += chunk
    return data


# First of all, before Python opens anything of its own.
inherited = [fd for fd in range(3, 1024) if is_open(fd)]
here = os.path.dirname(os.path.abspath(sys.argv[0]))
with open("/proc/self/status") as status_file:
    status = dict(line.split(":\t", 1) for line in status_file.read().splitlines() if ":\t" in line)
start = {
    "argv": sys.argv,
    "cwd": os.getcwd(),
    "pid": os.getpid(),
    "session_leader": os.getsid(0) == os.getpid(),
    "streams": [stream(fd) for fd in (0, 1, 2)],
    "other_fds": inherited,
    "sigchld_ignored": bool(int(status["SigIgn"], 16) >> (17 - 1) & 1),
}
with open(os.path.join(here, "starts.jsonl"), "a") as starts:
    starts.write(json.dumps(start) + "\n")

with open(os.path.join(here, "mode")) as mode_file:
    mode = mode_file.read().strip()
if mode != "listen":
    time.sleep(120)
    sys.exit(0)

time.sleep(0.6)
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(os.path.join(os.environ["XDG_RUNTIME_DIR"], "ZandrelBridge"))
server.listen(4)
connection, _ = server.accept()
while True:
    header = receive(connection, 4)
    if header is None:
        break
    body = receive(connection, struct.unpack("<I", header)[0])
    if body is None:
        break
    with open(os.path.join(here, "requests"), "ab") as requests:
        requests.write(body + b"\n")
    reply = b'{"status":"opened"}'
    connection.sendall(struct.pack("<I", len(reply)) + reply)
