#!/usr/bin/env bash
# Start-up time and peak memory of the game against a bare Qt window, both on
# a real X server: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="$1"; runs="${2:-20}"
work="$(mktemp -d)"; mkdir -p "$work/deta" "$work/mondai"
display=":$((RANDOM % 400 + 100))"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display"
export XDG_RUNTIME_DIR="$work/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"
for mode in bare game; do
  times=(); peaks=()
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    out=$( { /usr/bin/time -f '%M' "$build/bench/startup_probe" "$mode"; } 2>&1 )
    painted=$(echo "$out" | grep -E '^[0-9]{12,}$' | head -1); peak=$(echo "$out" | grep -E '^[0-9]{1,9}$' | tail -1)
    times+=($(( (painted - start) / 1000000 ))); peaks+=("$peak")
  done
  median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  echo "$mode: first frame median $(median "${times[@]}") ms, peak RSS median $(( $(median "${peaks[@]}") / 1024 )) MiB over $runs runs"
done
