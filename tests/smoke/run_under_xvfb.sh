#!/usr/bin/env bash
# Starts the real game on a real X server in a fresh data folder, as ./run
# does, and checks its window and deal file.
# Usage: run_under_xvfb.sh GAME CHECKER SOURCE_DIR
set -euo pipefail
game="$1"; checker="$2"; source="$3"
work="$(mktemp -d)"
# Xvfb picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!
cleanup() { kill "${gamepid:-}" "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -1 "$work/display")"
cp -R "$source/deta" "$source/mondai" "$work/"
export DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
(cd "$work" && exec env -u QT_QPA_PLATFORM "$game") & gamepid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^霧  谷$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && [ -s "$work/deta/kari.kir" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window captioned 霧  谷"; exit 1; }
sleep 0.5
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "723x542" ] || { echo "window is $geometry"; exit 1; }
# PPM: no colour-space chunks for the reader to apply
shot() { import -window "$window" "ppm:$work/shot.ppm"; }
shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir"

# A wind and its neighbour: select, cancel, select again, remove both.
read -r wind next wx wy nx ny < <("$checker" --pick "$work/deta/kari.kir")
click() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; sleep 0.3; }
click "$wx" "$wy" 1; shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir" --selected "$wind" || { echo "no selection"; exit 1; }
click 5 520 3; shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir" || { echo "the cancel left a mark"; exit 1; }
click "$wx" "$wy" 1; click "$nx" "$ny" 1; shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir" "$wind" "$next" || { echo "the move is not shown"; exit 1; }
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source" diff --quiet -- deta mondai || { echo "the run changed shipped data"; exit 1; }
fi
