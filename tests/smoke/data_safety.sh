#!/usr/bin/env bash
# The real game against what a player's machine does to its records, checked
# from outside: a full disk, a score file it may not read, a folder in its
# place, an unclosed quote, and a second copy on the same folder.
# Usage: data_safety.sh GAME SOURCE_DIR
set -euo pipefail
game="$1"; source="$2"
export QT_QPA_PLATFORM=offscreen KIRITANI_UNATTENDED=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
root="$(mktemp -d)"; chmod 755 "$root"
pids=(); mounted=""
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  [ -n "$mounted" ] && umount -l "$mounted" 2>/dev/null || true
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

# Runs the game in a folder until it ends by itself; sets status and err.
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

# A start-up on a full disk: the deal file is not written and says why.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: full disk (mounting a tmpfs needs root)"
elif dir=$(folder full) && mount -t tmpfs -o size=64k tmpfs "$dir/deta" 2>/dev/null; then
  mounted="$dir/deta"
  cp "$source/deta/"* "$dir/deta/"
  for i in $(seq 0 135); do printf '%d\r\n' $((i % 34)); done >"$dir/deta/kari.kir"
  cp "$dir/deta/kari.kir" "$root/kari.old"
  dd if=/dev/zero of="$dir/deta/filler" bs=4k 2>/dev/null || true
  dd if=/dev/zero of="$dir/deta/filler2" bs=1 2>/dev/null || true
  before=$(listing "$dir/deta")
  run_game "$dir"
  expect_fatal "full disk at start-up" "deta/kari.kir: ファイルに書き込めません。ディスクの空きがありません"
  cmp -s "$dir/deta/kari.kir" "$root/kari.old" || fail "the old deal file changed"
  [ "$(listing "$dir/deta")" = "$before" ] || fail "the full disk's folder changed: $(listing "$dir/deta")"
  umount -l "$mounted"; mounted=""
else
  echo "skipped: full disk (cannot mount a tmpfs here)"
fi

# A second copy on the same folder is refused; the first goes on unharmed.
dir=$(folder twice)
(cd "$dir" && exec "$game" >/dev/null 2>&1) & first=$!; pids+=("$first")
for _ in $(seq 200); do [ -s "$dir/deta/kari.kir" ] && break; sleep 0.1; done
[ -s "$dir/deta/kari.kir" ] || fail "the first copy wrote no deal file"
sleep 0.5
before=$(cd "$dir" && find deta mondai -type f -exec md5sum {} + | sort)
run_game "$dir"
expect_fatal "second copy" "このフォルダーでは霧谷がすでに動いています"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
[ "$(cd "$dir" && find deta mondai -type f -exec md5sum {} + | sort)" = "$before" ] || fail "the second copy changed a file"

# The first copy crashes: its lock does not block the next start.
kill -9 "$first"; wait "$first" 2>/dev/null || true
[ -e "$dir/.kiritani.lock" ] || fail "no lock file left by the crashed copy"
rm "$dir/deta/kari.kir"
(cd "$dir" && exec "$game" >/dev/null 2>&1) & next=$!; pids+=("$next")
for _ in $(seq 200); do [ -s "$dir/deta/kari.kir" ] && break; sleep 0.1; done
[ -s "$dir/deta/kari.kir" ] && kill -0 "$next" 2>/dev/null || fail "the start after a crash did not come up"
echo "ok: a crashed copy's lock is taken over"
