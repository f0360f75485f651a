#!/usr/bin/env bash
# Time from launch until the main window is on screen: the built program in a private home with an
# empty list, on a private Xvfb with a window manager (openbox) when one is installed, RUNS (7)
# times; prints every run and the median. Target: at most 0.7 s, the 0.5 s splash included.
# LIST_FILES=N starts each run with N list files of paused downloads instead (made by
# build/bench/manager_bench --write); target then (10,000): at most 1.2 s.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
PROGRAM="${PROGRAM:-$ROOT/build/zandrel}"
RUNS="${RUNS:-7}"
LIST_FILES="${LIST_FILES:-0}"
TARGET_MS=700
[[ "$LIST_FILES" -gt 0 ]] && TARGET_MS=1200

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "startup: $tool is not installed" >&2; exit 1; }
done
[[ -x "$PROGRAM" ]] || { echo "startup: build first ($PROGRAM missing)" >&2; exit 1; }

WORK="$(mktemp -d /tmp/zandrel-startup-bench-XXXXXX)"
XVFB_PID=""
WM_PID=""
APP_PID=""
cleanup() {
    for pid in "$APP_PID" "$WM_PID" "$XVFB_PID"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 200); do [[ -s "$WORK/display" ]] && break; sleep 0.05; done
[[ -s "$WORK/display" ]] || { echo "startup: Xvfb did not start" >&2; cat "$WORK/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$WORK/display")"

if command -v openbox >/dev/null; then
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    sleep 1  # its set-up done before the first launch
    WM="openbox"
else
    WM="none (openbox is not installed)"
fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

times=()
for run in $(seq "$RUNS"); do
    home="$WORK/home-$run"
    mkdir -p "$home/config/Zandrel" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    # No session entry and no extension offer: only the window is measured.
    echo '{"general/start_with_windows": false, "browser/extension_connected": true}' \
        >"$home/config/Zandrel/Zandrel.conf"
    if [[ "$LIST_FILES" -gt 0 ]]; then
        "$ROOT/build/bench/manager_bench" --write "$home/data/Zandrel/Zandrel/list" "$LIST_FILES"
    fi
    start=$(now_ms)
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
        QT_QPA_PLATFORM=xcb "$PROGRAM" >"$WORK/program-$run.log" 2>&1 &
    APP_PID=$!
    shown=""
    while (( $(now_ms) - start < 10000 )); do
        if xdotool search --onlyvisible --name '^Zandrel$' >/dev/null 2>&1; then
            shown=$(( $(now_ms) - start ))
            break
        fi
        sleep 0.005
    done
    kill -TERM "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
    [[ -n "$shown" ]] || { echo "startup: run $run: no window within 10 s" >&2; cat "$WORK/program-$run.log" >&2; exit 1; }
    echo "run $run: window on screen after ${shown} ms"
    times+=("$shown")
done

median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}')
verdict=$([[ "$median" -le "$TARGET_MS" ]] && echo "met" || echo "MISSED")
echo "window manager: $WM"
echo "median of $RUNS runs: ${median} ms (target ${TARGET_MS} ms: $verdict)"
