#!/usr/bin/env bash
# Runs a command in a Wayland session of its own: Weston's headless back end with XWayland, in a
# private XDG_RUNTIME_DIR, nothing listening on the network. Waits at most 10 s for Weston to
# name XWayland's display (XWayland itself starts with its first client), runs the command with
# WAYLAND_DISPLAY and DISPLAY set and QT_QPA_PLATFORM unset, as a desktop session would, and
# stops Weston and its XWayland afterwards. Exits 77 (skipped) when weston or Xwayland is missing.
#
#   with_weston.sh command [args...]
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 command [args...]" >&2; exit 2; }

for tool in weston Xwayland; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped" >&2
    exit 77
  fi
done

runtime=$(mktemp -d)
chmod 700 "$runtime"
log=$runtime/weston.log
weston_pid=
stop() {
  local pid=$1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.04; done
  kill -9 "$pid" 2>/dev/null || true
}
cleanup() {
  # Weston takes its XWayland down with it; a Weston that had to be killed leaves it behind.
  local xwayland_pid
  xwayland_pid=$(sed -n 's/.*Spawned Xwayland server, pid \([0-9]*\).*/\1/p' "$log" 2>/dev/null |
    tail -n 1) || true
  stop "$weston_pid"
  stop "$xwayland_pid"
  rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export XDG_RUNTIME_DIR=$runtime
# Under the leak checker: Qt's Wayland platform runs Mesa's EGL, whose software driver allocates
# for the process's life and is unloaded before the process ends. Only a full unwind reaches the
# Mesa library still loaded then, which the suppressions name; the quick one stops in the
# unloaded driver and leaves the leak nameless.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"; fi
socket=wayland-orbelia
weston --backend=headless-backend.so --xwayland --socket="$socket" --width=1280 --height=1024 \
  --idle-time=0 --log="$log" </dev/null >/dev/null 2>&1 &
weston_pid=$!

display=
for _ in $(seq 100); do
  # The log appears a moment after Weston starts.
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" 2>/dev/null |
    head -n 1) || true
  [ -n "$display" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "Weston did not name an XWayland display within 10 s" >&2
  cat "$log" >&2 || true
  exit 1
fi

export WAYLAND_DISPLAY=$socket DISPLAY=$display
unset QT_QPA_PLATFORM
"$@"
