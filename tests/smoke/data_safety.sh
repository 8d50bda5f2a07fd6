#!/usr/bin/env bash
# The real game against what a player's machine does to its records, checked
# from outside: a score file it may not read, a folder in its place, an
# unclosed quote, a full disk under the first deal, and a second copy on the
# same folder. Start-up failures run offscreen; the deal needs a click on the
# title, so those runs are on a real X server.
# Usage: data_safety.sh GAME SOURCE_DIR
set -euo pipefail
game="$1"; source="$2"
. "$(dirname "$0")/xvfb.sh"
export QT_QPA_PLATFORM=offscreen KIRITANI_UNATTENDED=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
root="$(mktemp -d)"; chmod 755 "$root"
pids=(); mounted=""
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  [ -n "$mounted" ] && umount -l "$mounted" 2>/dev/null || true
  [ -n "${work:-}" ] && stop_xvfb
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*"; exit 1; }

# A fresh data folder as ./run makes it.
folder() {
  local dir="$root/$1"
  mkdir -p "$dir"; chmod 755 "$dir"
  cp -R "$source/deta" "$source/mondai" "$dir/"
  echo "$dir"
}

# Runs the game offscreen in a folder until it ends by itself; sets status and err.
run_game() {
  local dir="$1"; shift
  set +e
  err=$(cd "$dir" && timeout 30 "$@" "$game" 2>&1 >/dev/null)
  status=$?
  set -e
  [ "$status" -ne 124 ] || fail "the game did not end in $dir"
}

expect_fatal() {  # what, expected text
  [ "$status" -ne 0 ] || fail "$1: exit status 0"
  grep -qF -- "$2" <<<"$err" || fail "$1: message is: $err"
  echo "ok: $1: $(grep -F -- "$2" <<<"$err" | head -1)"
}

listing() { (cd "$1" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+ | awk '{$2=""; print}'); }
files() { (cd "$1" && find deta mondai -type f -exec md5sum {} + | sort); }
normal_game=(375 280)  # the title's first item

# Unreadable score file: as nobody when this runs as root, who may read anything.
dir=$(folder unreadable); chmod 000 "$dir/deta/score.kir"
if [ "$(id -u)" -eq 0 ]; then run_game "$dir" setpriv --reuid=65534 --regid=65534 --clear-groups; else run_game "$dir"; fi
expect_fatal "score file not readable" "deta/score.kir: ファイルを読み込めません。アクセスが拒否されました"

dir=$(folder folder); rm "$dir/deta/score.kir"; mkdir "$dir/deta/score.kir"
run_game "$dir"
expect_fatal "folder in place of the score file" "deta/score.kir: ファイルの代わりにフォルダーがあります"

dir=$(folder quote); sed -i '3s/^"\([^"]*\)"/"\1/' "$dir/deta/score.kir"
run_game "$dir"
expect_fatal "unclosed quote on line 3" "deta/score.kir: 3 行目の文字列を閉じる"

dir=$(folder missing); rm "$dir/deta/score.kir"
run_game "$dir"
expect_fatal "missing score file" "deta/score.kir: ファイルが見つかりません。"

# On a real X server: the title's first item deals and writes the deal file.
start_xvfb "$source"

# The first deal on a full disk: the deal file is not written and says why.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: full disk (mounting a tmpfs needs root)"
elif mount -t tmpfs -o size=64k tmpfs "$work/deta" 2>/dev/null; then
  mounted="$work/deta"
  cp "$source/deta/"* "$work/deta/"
  for i in $(seq 0 135); do printf '%d\r\n' $((i % 34)); done >"$work/deta/kari.kir"
  cp "$work/deta/kari.kir" "$root/kari.old"
  dd if=/dev/zero of="$work/deta/filler" bs=4k 2>/dev/null || true
  dd if=/dev/zero of="$work/deta/filler2" bs=1 2>/dev/null || true
  before=$(listing "$work/deta")
  start_game sh -c 'exec "$0" 2>"$1"' "$game" "$root/err"
  click "${normal_game[@]}" 1
  for _ in $(seq 100); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
  set +e; wait "$gamepid"; status=$?; set -e; gamepid=""
  err=$(cat "$root/err")
  expect_fatal "full disk at the first deal" "deta/kari.kir: ファイルに書き込めません。ディスクの空きがありません"
  cmp -s "$work/deta/kari.kir" "$root/kari.old" || fail "the old deal file changed"
  [ "$(listing "$work/deta")" = "$before" ] || fail "the full disk's folder changed: $(listing "$work/deta")"
  umount -l "$mounted"; mounted=""
  cp "$source/deta/"* "$work/deta/"
else
  echo "skipped: full disk (cannot mount a tmpfs here)"
fi

# A second copy on the same folder is refused; the first goes on unharmed.
start_game "$game"
first="$gamepid"
click "${normal_game[@]}" 1
wait_for "$work/deta/kari.kir"
sleep 0.3
before=$(files "$work")
run_game "$work"
expect_fatal "second copy" "このフォルダーでは霧谷がすでに動いています"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
[ "$(files "$work")" = "$before" ] || fail "the second copy changed a file"

# The first copy crashes: its lock does not block the next start, which then
# holds the folder in its turn.
kill -9 "$first"; wait "$first" 2>/dev/null || true; gamepid=""
[ -e "$work/.kiritani.lock" ] || fail "no lock file left by the crashed copy"
(cd "$work" && exec "$game" >/dev/null 2>&1) & next=$!; pids+=("$next")
sleep 2
kill -0 "$next" 2>/dev/null || fail "the start after a crash did not come up"
run_game "$work"
expect_fatal "a copy beside the one that took over" "このフォルダーでは霧谷がすでに動いています"
echo "ok: a crashed copy's lock is taken over"
