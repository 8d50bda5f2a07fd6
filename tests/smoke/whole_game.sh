#!/usr/bin/env bash
# The whole game as a player meets it, on a real X server in a fresh folder
# holding the shipped data: the title, the normal game with a move and a save,
# back to the title, the puzzle mode with its help, back to the title, the help
# from the title, and the close box. Then the files the run leaves, byte for byte.
# Usage: whole_game.sh GAME CHECKER SOURCE_DIR
set -euo pipefail
game="$1"; checker="$2"; source="$3"
. "$(dirname "$0")/xvfb.sh"
open_game "$source" "$game"
title_shown() { shot; "$checker" --title "$work/shot.ppm" "$1" || { echo "$2"; exit 1; }; }
title_shown 0 "the window does not open on the title"

# Positions on the window: the title panel's inside starts at (1, 1).
normal_game=(375 280); puzzle_mode=(375 350); help=(375 420)
back_to_title=(649 518); save=(330 43); puzzle_help=(137 57); help_close=(449 486)

click "${normal_game[@]}" 1
wait_for "$work/deta/kari.kir"
read -r wind next wx wy nx ny < <("$checker" --pick "$work/deta/kari.kir")
click "$wx" "$wy" 1; click "$nx" "$ny" 1
shot
"$checker" "$work/shot.ppm" "$work/deta/kari.kir" "$wind" "$next" || { echo "the move is not shown"; exit 1; }
click "${save[@]}" 1
click "${back_to_title[@]}" 1
# The title comes back under the pointer, still over the button, in no item:
# it hears of the pointer there and shows every item white.
title_shown 0 "back to the title, the pointer over no item should light none"

click "${puzzle_mode[@]}" 1
click "${puzzle_help[@]}" 1
click "${help_close[@]}" 1
click "${back_to_title[@]}" 1
title_shown 0 "back to the title from the puzzle mode"
click "${help[@]}" 1
click "${help_close[@]}" 1
title_shown 0 "the help's close does not bring the title back"

"$checker" --close "$window"
( sleep 5; kill "$gamepid" 2>/dev/null ) & watchdog=$!
status=0; wait "$gamepid" || status=$?
kill "$watchdog" 2>/dev/null || true
[ "$status" = 0 ] || { echo "the close box did not end the game well (status $status)"; exit 1; }

# The save holds the deal with the two removed cells emptied, then the count.
expected="$work/expected.kir"
awk -v a="$((wind + 1))" -v b="$((next + 1))" '{ print (NR == a || NR == b) ? "100\r" : $0 }
  END { print "2\r" }' "$work/deta/kari.kir" >"$expected"
cmp "$expected" "$work/deta/kiroku.kir" || { echo "the save file is not the board after the move"; exit 1; }
[ "$(wc -l <"$work/deta/kari.kir")" = 136 ] || { echo "the deal file is not 136 lines"; exit 1; }
cmp "$source/deta/score.kir" "$work/deta/score.kir" || { echo "the score file changed"; exit 1; }
for f in "$source"/mondai/*; do
  cmp "$f" "$work/mondai/$(basename "$f")" || { echo "$(basename "$f") changed"; exit 1; }
done
