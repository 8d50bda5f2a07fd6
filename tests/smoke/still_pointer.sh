#!/usr/bin/env bash
# A panel or button that goes from under a still pointer, on a real X server:
# the board under it hears of the pointer, so the next click, made without
# moving, selects the tile there. From the title's first item (clicked, and
# double-clicked), from the help's close and from the high-score panel's OK.
# Usage: still_pointer.sh GAME CHECKER SOURCE_DIR
set -euo pipefail
game="$1"; checker="$2"; source="$3"
. "$(dirname "$0")/xvfb.sh"
open_game "$source" "$game"

# Over cell 57 and inside the first item's box; the bar's help and high-score
# buttons; the help's close and the OK button, both over the bottom row.
first_item=(285 275); bar_help=(574 43); bar_scores=(493 43)
help_close=(449 486); ok=(600 460); back_to_title=(649 518)
still_click() { xdotool click "$1"; sleep 0.3; }
# The board with CELL selected, once the game has caught up with the clicks.
selected() {
  for _ in $(seq 30); do
    shot; "$checker" "$work/shot.ppm" "$work/deta/kari.kir" --selected "$1" 2>/dev/null && return 0
    sleep 0.2
  done
  "$checker" "$work/shot.ppm" "$work/deta/kari.kir" --selected "$1" || { echo "$2"; exit 1; }
}

click "${first_item[@]}" 1
wait_for "$work/deta/kari.kir"
still_click 1
selected 57 "the first item, then a click without a move: cell 57 is not the one selected"

# A double-click on the item: its second press lands on the board.
click "${back_to_title[@]}" 1
rm "$work/deta/kari.kir"
xdotool mousemove --window "$window" "${first_item[@]}" click --repeat 2 --delay 80 1
wait_for "$work/deta/kari.kir"
selected 57 "a double-click on the first item: cell 57 is not the one selected"

still_click 3
click "${bar_help[@]}" 1
click "${help_close[@]}" 1
still_click 1
selected 129 "the help closed over cell 129, which the next click does not select"

still_click 3
click "${bar_scores[@]}" 1
click "${ok[@]}" 1
still_click 1
selected 133 "the high-score panel closed over cell 133, which the next click does not select"
