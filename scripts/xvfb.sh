# Sourced: start_xvfb starts a virtual X display of its own and exports DISPLAY; stop_xvfb ends it.
# build_frame_counter OUT builds the preloadable frame counter (tools/frame_counter) into OUT.
# start_xvfb returns non-zero, with a line on stderr, when no server comes up within 15 seconds.
# -noreset: by default the server resets whenever its last client leaves, and a test program that
# connects during the reset fails to open the display.
start_xvfb() {
  if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed (Debian package xvfb)" >&2
    return 1
  fi
  local fifo number=
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  ZV_XVFB_PID=$!
  read -r -t 15 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "Xvfb did not start (no display number within 15 seconds)" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$number"
}

stop_xvfb() {
  if [ -n "${ZV_XVFB_PID:-}" ]; then
    kill "$ZV_XVFB_PID" 2>/dev/null || true
    wait "$ZV_XVFB_PID" 2>/dev/null || true
    ZV_XVFB_PID=
  fi
}

build_frame_counter() {
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  cc -shared -fPIC -O2 -o "$1" "$here/tools/frame_counter/swap_counter.c" -ldl
}
