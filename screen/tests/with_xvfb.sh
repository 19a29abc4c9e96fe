#!/usr/bin/env bash
# Runs a command on an X server of its own: starts Xvfb on a display number that Xvfb picks
# itself (-displayfd), so parallel runs never meet, waits at most 10 s for it, runs the command
# with DISPLAY set, and stops the server afterwards. Exits 77 (skipped) when Xvfb is missing.
#
#   with_xvfb.sh [--screen WxHxD] command [args...]
set -euo pipefail

screen=1280x1024x24
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] command [args...]" >&2; exit 2; }

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is not installed: skipped" >&2
  exit 77
fi

workdir=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    kill "$xvfb_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.04; done
    kill -9 "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$workdir/display" \
  >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!

display=
if read -r -t 10 display <"$workdir/display" && [ -n "$display" ]; then
  :
else
  echo "Xvfb did not report a display within 10 s" >&2
  cat "$workdir/xvfb.log" >&2 || true
  exit 1
fi

export DISPLAY=":$display"
export XVFB_PID=$xvfb_pid  # for measurements of the server's own CPU
export QT_QPA_PLATFORM=xcb
"$@"
