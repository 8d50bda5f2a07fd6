#!/usr/bin/env bash
# The real game against what a player's machine does to its records, checked
# from outside: a score file it may not read, a folder in its place, an
# unclosed quote, a huge or a hostile line, a link into nowhere, leftovers of a
# killed write, a full disk under the first deal, and second copies on the
# same folder, writable or not. Start-up runs are offscreen; the deal needs a
# click on the title, so those runs are on a real X server. Every wait here is
# bounded, and a run that outlasts it fails.
# Usage: data_safety.sh GAME SOURCE_DIR
set -euo pipefail
game="$1"; source="$2"
. "$(dirname "$0")/xvfb.sh"
export QT_QPA_PLATFORM=offscreen KIRITANI_UNATTENDED=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
root="$(mktemp -d)"; chmod 755 "$root"
pids=(); mounts=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  for m in "${mounts[@]}"; do umount -l "$m" 2>/dev/null || true; done
  [ -n "${work:-}" ] && stop_xvfb
  chmod -R u+rwX "$root" 2>/dev/null || true  # a folder made read-only for a check
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() { echo "FAIL: $*"; exit 1; }
if [ "$(id -u)" -eq 0 ]; then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); else as_player=(); fi

# A fresh data folder as ./run makes it.
folder() {
  local dir="$root/$1"
  mkdir -p "$dir"; chmod 755 "$dir"
  cp -R "$source/deta" "$source/mondai" "$dir/"
  echo "$dir"
}

# Runs the game offscreen in a folder until it ends by itself; sets status,
# err (standard error, NULs dropped) and leaves the raw bytes in $root/err.
run_game() {
  local dir="$1"; shift
  set +e
  (cd "$dir" && exec timeout 30 "$@" "$game" 2>"$root/err" >/dev/null)
  status=$?
  set -e
  err=$(tr -d '\0' <"$root/err")
  [ "$status" -ne 124 ] || fail "the game did not end in $dir"
}

expect_fatal() {  # what, expected text
  [ "$status" -ne 0 ] || fail "$1: exit status 0"
  grep -qF -- "$2" <<<"$err" || fail "$1: message is: $err"
  echo "ok: $1: $(grep -F -- "$2" <<<"$err" | head -1)"
}

# A copy that stays up, offscreen, in the background; its pid is bg.
start_copy() {  # dir, prefix...
  local dir="$1"; shift
  (cd "$dir" && exec "$@" "$game" >/dev/null 2>"$root/err.bg") & bg=$!
  pids+=("$bg")
}
# Waits until that copy holds the folder: the kernel lists its lock on the
# folder's inode (asking for the lock would race the copy for it).
wait_held() {  # dir
  local inode; inode=$(stat -c %i "$1")
  for _ in $(seq 150); do
    awk -v pid="$bg" -v ino="$inode" '$2 == "FLOCK" && $5 == pid { n = split($6, f, ":"); if (f[n] == ino) found = 1 }
      END { exit !found }' /proc/locks && return 0
    kill -0 "$bg" 2>/dev/null || fail "the copy in $1 ended: $(cat "$root/err.bg")"
    sleep 0.1
  done
  fail "no copy holds $1"
}
stop_copy() { kill -9 "$bg" 2>/dev/null || true; wait "$bg" 2>/dev/null || true; }

listing() { (cd "$1" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+ | awk '{$2=""; print}'); }
files() { (cd "$1" && find deta mondai -type f -exec md5sum {} + | sort); }
normal_game=(375 280)  # the title's first item

# Unreadable score file: as nobody when this runs as root, who may read anything.
dir=$(folder unreadable); chmod 000 "$dir/deta/score.kir"
run_game "$dir" "${as_player[@]}"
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

dir=$(folder nowhere); rm "$dir/deta/score.kir"; ln -s ../gone/score.kir "$dir/deta/score.kir"
run_game "$dir"
expect_fatal "score file a link into a missing folder" "deta/score.kir: パスが見つかりません。"

# A 3 MiB line: reported at once, in a few words.
dir=$(folder huge)
{ printf '"a",'; head -c $((3 << 20)) /dev/zero | tr '\0' 7; printf 'x,"d"\r\n'; } >"$dir/deta/score.kir"
started=$(date +%s%N)
run_game "$dir"
took=$(( ($(date +%s%N) - started) / 1000000 ))
expect_fatal "a 3 MiB line" "deta/score.kir: 1 行目の「7777777777777777777777777777777777777777…」は 16 ビットの整数ではありません。"
size=$(stat -c %s "$root/err")
[ "$size" -lt 2048 ] || fail "a 3 MiB line gave $size bytes of message"
echo "ok: a 3 MiB line: $size bytes in $took ms"

# Escape codes and a NUL: shown as stand-ins, the reason after them intact.
dir=$(folder controls)
printf '"a",1\033[31m\033]0;title\007\000b,"d"\r\n' >"$dir/deta/score.kir"
run_game "$dir"
expect_fatal "escape codes and a NUL" '「1\x1B[31m\x1B]0;title\x07\x00b」は 16 ビットの整数ではありません。'
raw=$(LC_ALL=C tr -d '\n\040-\176\200-\377' <"$root/err" | wc -c)
[ "$raw" -eq 0 ] || fail "$raw raw control bytes on standard error"

# Leftovers of a killed write go at the next start; the player's other files stay.
dir=$(folder leftovers)
for f in deta/kari.kir.ClZWcv deta/score.kir.abcdef mondai/bangou.kir.QwErTy \
         deta/kari.kir.ClZWc deta/kari.kir.ClZ9cv deta/notes.txt mondai/1.kir.AbCdEf; do echo x >"$dir/$f"; done
mkdir "$dir/deta/kiroku.kir.AbCdEf"
start_copy "$dir"; wait_held "$dir"; stop_copy
for f in deta/kari.kir.ClZWcv deta/score.kir.abcdef mondai/bangou.kir.QwErTy; do
  [ ! -e "$dir/$f" ] || fail "leftover $f is still there"
done
for f in deta/kari.kir.ClZWc deta/kari.kir.ClZ9cv deta/notes.txt mondai/1.kir.AbCdEf deta/kiroku.kir.AbCdEf; do
  [ -e "$dir/$f" ] || fail "the player's $f is gone"
done
echo "ok: leftovers of killed writes cleared, the player's files kept"

# Whatever lies under an older version's lock file's name keeps nobody out.
for kind in empty garbage folder dangling; do
  dir=$(folder "lock-$kind")
  case $kind in
    empty) : >"$dir/.kiritani.lock" ;;
    garbage) printf '\377\000zz\n' >"$dir/.kiritani.lock" ;;
    folder) mkdir "$dir/.kiritani.lock" ;;
    dangling) ln -s gone "$dir/.kiritani.lock" ;;
  esac
  before=$(listing "$dir")
  start_copy "$dir"; wait_held "$dir"; stop_copy
  [ "$(listing "$dir")" = "$before" ] || fail "the start beside a $kind lock file changed the folder"
  echo "ok: an old $kind lock file neither blocks nor changes"
done

# Two copies where no file can be written: a working folder the player may
# not write to (its deta/ and mondai/ writable), and a disk full from the start.
second_refused() {  # what, dir, prefix...
  local what="$1" dir="$2"; shift 2
  before=$(files "$dir"); entries=$(listing "$dir")
  start_copy "$dir" "$@"; wait_held "$dir"
  run_game "$dir" "$@"
  expect_fatal "$what" "このフォルダーでは霧谷がすでに動いています"
  kill -0 "$bg" 2>/dev/null || fail "$what: the first copy is gone"
  stop_copy
  [ "$(files "$dir")" = "$before" ] && [ "$(listing "$dir")" = "$entries" ] || fail "$what: a file changed"
}
dir=$(folder readonly)
if [ "$(id -u)" -eq 0 ]; then chown -R 65534:65534 "$dir/deta" "$dir/mondai"; else chmod 555 "$dir"; fi
second_refused "second copy in a read-only folder" "$dir" "${as_player[@]}"
chmod 755 "$dir"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: two copies on a full disk (mounting a tmpfs needs root)"
elif mkdir "$root/full" && mount -t tmpfs -o size=256k tmpfs "$root/full" 2>/dev/null; then
  mounts+=("$root/full")
  cp -R "$source/deta" "$source/mondai" "$root/full/"
  dd if=/dev/zero of="$root/full/filler" bs=4k 2>/dev/null || true
  dd if=/dev/zero of="$root/full/filler2" bs=1 2>/dev/null || true
  second_refused "second copy on a full disk" "$root/full"
  umount -l "$root/full"
else
  echo "skipped: two copies on a full disk (cannot mount a tmpfs here)"
fi

# On a real X server: the title's first item deals and writes the deal file.
start_xvfb "$source"

# The first deal on a full disk: the deal file is not written and says why.
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: full disk (mounting a tmpfs needs root)"
elif mount -t tmpfs -o size=64k tmpfs "$work/deta" 2>/dev/null; then
  mounts+=("$work/deta")
  cp "$source/deta/"* "$work/deta/"
  for i in $(seq 0 135); do printf '%d\r\n' $((i % 34)); done >"$work/deta/kari.kir"
  cp "$work/deta/kari.kir" "$root/kari.old"
  dd if=/dev/zero of="$work/deta/filler" bs=4k 2>/dev/null || true
  dd if=/dev/zero of="$work/deta/filler2" bs=1 2>/dev/null || true
  before=$(listing "$work/deta")
  start_game sh -c 'exec "$0" 2>"$1"' "$game" "$root/err"
  click "${normal_game[@]}" 1
  for _ in $(seq 100); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$gamepid" 2>/dev/null && fail "the game did not end on the full disk within 10 s"
  set +e; wait "$gamepid"; status=$?; set -e; gamepid=""
  err=$(cat "$root/err")
  expect_fatal "full disk at the first deal" "deta/kari.kir: ファイルに書き込めません。ディスクの空きがありません"
  cmp -s "$work/deta/kari.kir" "$root/kari.old" || fail "the old deal file changed"
  [ "$(listing "$work/deta")" = "$before" ] || fail "the full disk's folder changed: $(listing "$work/deta")"
  umount -l "$work/deta"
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
echo x >"$work/deta/kari.kir.AbCdEf"  # as if the first copy were part-way through a write
before=$(files "$work")
run_game "$work"
expect_fatal "second copy" "このフォルダーでは霧谷がすでに動いています"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
[ "$(files "$work")" = "$before" ] || fail "the second copy changed a file"

# The first copy crashes: the kernel drops its lock, and the next start holds
# the folder in its turn. No lock file is ever left.
kill -9 "$first"; wait "$first" 2>/dev/null || true; gamepid=""
start_copy "$work"; wait_held "$work"
run_game "$work"
expect_fatal "a copy beside the one that took over" "このフォルダーでは霧谷がすでに動いています"
[ ! -e "$work/.kiritani.lock" ] || fail "a lock file in the player's folder"
echo "ok: a crashed copy's lock is taken over"
