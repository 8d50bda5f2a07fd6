#!/usr/bin/env bash
# ./run as a player starts it, in a copy of the checkout whose packages count
# as installed, whose cmake does nothing and whose game is a stand-in that
# notes the folder it started in: the shipped files the data folder lacks
# arrive, whole, and a file the player has stays byte for byte.
# Usage: run_launcher.sh SOURCE_DIR
set -euo pipefail
source="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

checkout="$root/checkout"
mkdir -p "$checkout/build-play" "$root/bin"
cp -R "$source/run" "$source/scripts" "$source/deta" "$source/mondai" "$checkout/"
printf '#!/bin/sh\nprintf "install ok installed"\n' >"$root/bin/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$root/bin/cmake"
printf '#!/bin/sh\npwd >"%s/started_in"\n' "$root" >"$checkout/build-play/kiritani"
chmod +x "$root/bin/dpkg-query" "$root/bin/cmake" "$checkout/build-play/kiritani"
export PATH="$root/bin:$PATH"

# Runs ./run with its data folder under $root/$1; sets status and data.
launch() {
  export XDG_DATA_HOME="$root/$1"
  data="$XDG_DATA_HOME/kiritani"
  rm -f "$root/started_in"
  set +e
  "$checkout/run" >"$root/out" 2>&1
  status=$?
  set -e
}

# A first start: every shipped file arrives as it is shipped.
launch fresh
[ "$status" -eq 0 ] || { cat "$root/out"; fail "./run ended with $status on a fresh folder"; }
[ "$(cat "$root/started_in")" = "$data" ] || fail "the game did not start in $data"
diff -r "$checkout/deta" "$data/deta" && diff -r "$checkout/mondai" "$data/mondai" ||
  fail "the fresh folder does not hold the shipped files"

# A player's folder: scores, progress and a save of their own, a deal file
# nothing ships, and a puzzle missing (a new one since the last start).
mkdir -p "$root/player/kiritani/deta" "$root/player/kiritani/mondai"
cp -R "$source/mondai/." "$root/player/kiritani/mondai/"
rm "$root/player/kiritani/mondai/19.kir" "$root/player/kiritani/mondai/20.kir"
printf '"山田",3,"26/12/01"\r\n' | iconv -f utf-8 -t cp932 >"$root/player/kiritani/deta/score.kir"
printf '7\r\n' >"$root/player/kiritani/mondai/bangou.kir"
printf '5\r\n%.0s' $(seq 137) >"$root/player/kiritani/deta/kiroku.kir"
printf '9\r\n%.0s' $(seq 136) >"$root/player/kiritani/deta/kari.kir"
ln -s nowhere "$root/player/kiritani/mondai/19.kir"
cp -R "$root/player/kiritani" "$root/before"
launch player
[ "$status" -eq 0 ] || { cat "$root/out"; fail "./run ended with $status on a player's folder"; }
for file in deta/score.kir deta/kiroku.kir deta/kari.kir mondai/bangou.kir; do
  cmp -s "$root/before/$file" "$data/$file" || fail "$file was replaced"
done
[ "$(readlink "$data/mondai/19.kir")" = nowhere ] || fail "the player's link mondai/19.kir was replaced"
[ ! -e "$root/nowhere" ] && [ ! -e "$data/mondai/nowhere" ] || fail "the copy wrote through the player's link"
cmp -s "$checkout/mondai/20.kir" "$data/mondai/20.kir" || fail "the missing mondai/20.kir did not arrive whole"

# A copy cut short (here a cp that writes half and fails, as on a full disk)
# stops the start and leaves no half file behind for the next one to keep.
printf '#!/bin/sh\nhead -c 20 "$1" >"$2"\nexit 1\n' >"$root/bin/cp"
chmod +x "$root/bin/cp"
launch cut
rm "$root/bin/cp"
[ "$status" -ne 0 ] || fail "./run went on after a failed copy"
[ ! -e "$root/started_in" ] || fail "the game started after a failed copy"
[ -z "$(find "$data" -type f)" ] || fail "a failed copy left $(find "$data" -type f | head -1)"
grep -q "could not copy" "$root/out" || fail "a failed copy says nothing"
echo "ok"
