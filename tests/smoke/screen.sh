#!/usr/bin/env bash
# What the real game puts on a real X server's screen: the help's first page
# whole, its last line drawn after the page's only refresh; the title items
# the same after sixty hovers; the puzzle header the same, pixel for pixel,
# after eight restarts and after a move and a restart.
# Usage: screen.sh GAME SOLVER SOURCE_DIR
set -euo pipefail
game="$1"; solver="$2"; source="$3"
. "$(dirname "$0")/xvfb.sh"
open_game "$source" "$game"

# A rectangle of the window as PPM, compared byte for byte.
crop() { import -window "$window" -crop "$1" +repage "ppm:$work/$2.ppm"; }
same() { cmp -s "$work/$1.ppm" "$work/$2.ppm" || { echo "$3"; exit 1; }; }
# Pixels of the rectangle that are not black.
ink() { import -window "$window" -crop "$1" +repage -depth 8 txt:- | grep -v '^#' | grep -vc '#000000'; }

# Sixty hovers over the title, ending where the first one was.
xdotool mousemove --window "$window" 375 350; sleep 0.3
crop 211x188+270+256 lit
for i in $(seq 60); do xdotool mousemove --window "$window" $((330 + i % 7 * 10)) $((i % 2 ? 280 : 350)); done
xdotool mousemove --window "$window" 375 350; sleep 0.3
crop 211x188+270+256 again
same lit again "the title items changed after sixty hovers"

# Page 1's last line, at (28, 430) of the panel's inside.
click 375 420 1
[ "$(ink 340x18+29+431)" -gt 200 ] || { echo "page 1 does not show its last line"; exit 1; }
click 449 486 1

# The puzzle header above the puzzle command bar; the restart button is at
# the bar's left end, the bar at (15, 43).
click 375 350 1
crop 723x43+0+0 header
for i in $(seq 8); do click 50 57 1; done
crop 723x43+0+0 restarted
same header restarted "the header changed after eight restarts"
read -r first second < <("$solver" "$work/mondai/$(tr -d '\r' <"$work/mondai/bangou.kir").kir" | head -1)
centre() { echo $((28 + 39 * ($1 % 17) + 19)) $((90 + 51 * ($1 / 17) + 25)); }
click $(centre "$first") 1; click $(centre "$second") 1
crop 723x542+0+0 moved
click 50 57 1
crop 723x542+0+0 back
! cmp -s "$work/moved.ppm" "$work/back.ppm" || { echo "the move or the restart is not on the screen"; exit 1; }
crop 723x43+0+0 restarted
same header restarted "the header changed after a move and a restart"
