#!/usr/bin/env bash
# Start-up to the first painted frame, and peak memory, of the game against a
# bare Qt window of the same size, both on a real X server, run interleaved
# (bare, game, bare, game ...) so that both see the same machine.
# Usage: bench/startup.sh BUILD_DIR [RUNS] [LABEL=OTHER_BUILD_DIR ...]
# Each LABEL=DIR adds that build's game to every round, to compare variants.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [RUNS] [LABEL=OTHER_BUILD_DIR ...]" >&2; exit 2; }
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"; runs="${2:-20}"; shift $(( $# >= 2 ? 2 : 1 ))
labels=(bare game); probes=("$build/bench/startup_probe bare" "$build/bench/startup_probe game")
for variant in "$@"; do
  labels+=("${variant%%=*}"); probes+=("$(cd "${variant#*=}" && pwd)/bench/startup_probe game")
done
# Peak memory comes from GNU time, which ./test does not install.
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian's time package)" >&2; exit 2; }
for p in "${probes[@]}"; do
  [ -x "${p% *}" ] || { echo "no ${p% *}: build it first" >&2; exit 2; }
done

# The smoke tests' X server and a working folder holding the shipped data.
. "$here/tests/smoke/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb "$here"
cd "$work"

declare -A times peaks
for _ in $(seq "$runs"); do
  for i in "${!labels[@]}"; do
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # the probe and its mode
    painted=$(timeout 20 /usr/bin/time -o "$work/peak" -f '%M' ${probes[$i]}) ||
      { echo "${labels[$i]}: the probe failed or timed out" >&2; exit 1; }
    times[$i]+="$(( (painted - start) / 1000 )) "
    peaks[$i]+="$(cat "$work/peak") "
  done
done

median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
t0=$(median "${times[0]}"); m0=$(median "${peaks[0]}")
for i in "${!labels[@]}"; do
  t=$(median "${times[$i]}"); m=$(median "${peaks[$i]}")
  awk -v l="${labels[$i]}" -v t="$t" -v t0="$t0" -v m="$m" -v m0="$m0" -v n="$runs" 'BEGIN {
    printf "%-10s first frame median %6.1f ms (%.2f x bare), peak RSS median %6.1f MiB (%.2f x bare), %d runs\n",
           l, t / 1000, t / t0, m / 1024, m / m0, n }'
done
