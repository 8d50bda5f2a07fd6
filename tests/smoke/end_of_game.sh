#!/usr/bin/env bash
# The last three moves of a game on a real X server, then a name typed on the
# X keyboard, Japanese included, and the score file it leaves.
# Usage: end_of_game.sh FOUR_TILES_GAME SOURCE_DIR
set -euo pipefail
game="$1"; source="$2"
. "$(dirname "$0")/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb "$source"
start_game "$game"
first_row=$(head -1 "$work/deta/score.kir")
click 47 115 1; click 86 115 1    # characters 1 and 2 merge on cell 1
click 86 115 1; click 652 217 1   # characters 3 take the red dragon's cell
click 652 217 1; click 47 268 1   # east at the start of the next row takes them along
wait_pixel 5 5 000000              # the high-score panel is up, its name box focused
# A name that opens with a kanji can lose it to xdotool's key remapping on a
# loaded machine; an ASCII letter first keeps the run steady.
xdotool type --delay 50 'a山田 "b",c'
sleep 0.3
click 517 473 1                   # OK: the entry goes in
expected=$(printf '"a山田 ＂b＂,c",0,"%s"\r' "$(date +%y/%m/%d)" | iconv -f utf-8 -t cp932)
[ "$(head -1 "$work/deta/score.kir")" = "$expected" ] || {
  echo "first row is: $(head -1 "$work/deta/score.kir" | iconv -f cp932 -t utf-8)"; exit 1; }
[ "$(sed -n 2p "$work/deta/score.kir")" = "$first_row" ] || { echo "the old first row did not move down"; exit 1; }
[ "$(grep -c $'\r$' "$work/deta/score.kir")" = 10 ] && [ "$(wc -l <"$work/deta/score.kir")" = 10 ] ||
  { echo "the score file is not ten CR LF lines"; exit 1; }
[ "$(grep -c '^100'$'\r''$' "$work/deta/kiroku.kir")" = 137 ] || { echo "the save file is not empty"; exit 1; }
