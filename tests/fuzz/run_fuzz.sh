#!/bin/sh
# run_fuzz.sh FUZZER CORPUS WORK RUNS: one fuzz target from a copy of its seed corpus.
# Without ZANDREL_FUZZ_SECONDS: RUNS inputs from a fresh copy (CTest's short run).
# With it: that many seconds, keeping what it finds in WORK/long between runs (`make fuzz`).
set -eu
fuzzer=$1 corpus=$2 work=$3 runs=$4
mkdir -p "$work/artifacts"
if [ -n "${ZANDREL_FUZZ_SECONDS:-}" ]; then
    mkdir -p "$work/long"
    cp -R "$corpus"/. "$work/long/"
    limit="-max_total_time=$ZANDREL_FUZZ_SECONDS"
    inputs="$work/long"
else
    rm -rf "$work/short"
    mkdir -p "$work/short"
    cp -R "$corpus"/. "$work/short/"
    limit="-runs=$runs"
    inputs="$work/short"
fi
# Crashes, leaks and slow inputs are written to WORK/artifacts/ and fail the run.
exec "$fuzzer" "$limit" -timeout=10 -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$inputs"
