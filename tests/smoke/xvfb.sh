# Sourced by the runs under Xvfb: a private X server and a fresh data folder.
# Sets work, display and DISPLAY; the caller's EXIT trap should call stop_xvfb, as open_game's does.
start_xvfb() {
  local source="$1"
  work="$(mktemp -d)"
  # Xvfb picks a free display and writes its number once it is ready.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 & xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  # Without this the runs go on against no display and fail somewhere else.
  if [ ! -s "$work/display" ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start: $(tail -3 "$work/xvfb.log" 2>/dev/null | tr '\n' ' ')"
    exit 1
  fi
  display=":$(head -1 "$work/display")"
  cp -R "$source/deta" "$source/mondai" "$work/"
  export DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime"
  # Nobody is there to press OK: messages go to standard error.
  export KIRITANI_UNATTENDED=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

stop_xvfb() { kill "${gamepid:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"; }

# Starts a program in the data folder and waits for its window.
start_game() {
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$@") & gamepid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^霧  谷$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window captioned 霧  谷"; exit 1; }
  sleep 0.5
}

# The window as the player sees it, as PPM: no colour-space chunks for the reader to apply.
shot() { import -window "$window" "ppm:$work/shot.ppm"; }

click() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; sleep 0.3; }

# The usual opening: the X server, the data folder and GAME's window, all gone at the exit.
open_game() { trap stop_xvfb EXIT; start_xvfb "$1"; shift; start_game "$@"; }

# Waits until the window's pixel at (x, y) has the colour RRGGBB: the game may
# still be busy with the last click when a loaded machine runs the next step.
wait_pixel() {
  local want="$3" got=""
  for _ in $(seq 100); do
    got=$(import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1)
    [ "$got" = "#$want" ] && return 0
    sleep 0.1
  done
  echo "pixel ($1, $2) is $got, not #$want"; exit 1
}

# Waits until a file the game writes is there.
wait_for() { for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done; echo "no $1"; exit 1; }
