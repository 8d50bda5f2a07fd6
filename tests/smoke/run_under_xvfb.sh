#!/usr/bin/env bash
# Starts the real game on a real X server in a fresh data folder, as ./run
# does, and checks that it opens on the title, takes the normal game, checks
# its deal file on the window and plays one move with the X mouse.
# Usage: run_under_xvfb.sh GAME CHECKER SOURCE_DIR
set -euo pipefail
game="$1"; checker="$2"; source="$3"
. "$(dirname "$0")/xvfb.sh"
open_game "$source" "$game"
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "723x542" ] || { echo "window is $geometry"; exit 1; }
shot
# The title comes first, and no board is dealt before its first item.
"$checker" --title "$work/shot.ppm" || { echo "the window does not open on the title"; exit 1; }
[ ! -e "$work/deta/kari.kir" ] || { echo "a deal before the first item"; exit 1; }
click 375 280 1
wait_for "$work/deta/kari.kir"
shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir"

# A wind and its neighbour: select, cancel, select again, remove both.
read -r wind next wx wy nx ny < <("$checker" --pick "$work/deta/kari.kir")
click "$wx" "$wy" 1; shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir" --selected "$wind" || { echo "no selection"; exit 1; }
click 5 520 3; shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir" || { echo "the cancel left a mark"; exit 1; }
click "$wx" "$wy" 1; click "$nx" "$ny" 1; shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir" "$wind" "$next" || { echo "the move is not shown"; exit 1; }
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$source" diff --quiet -- deta mondai || { echo "the run changed shipped data"; exit 1; }
fi
