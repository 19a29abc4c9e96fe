#!/usr/bin/env bash
# Asks the skin editor for its help, its version and about wrong command lines with no display:
# each must be answered without a window.
#   command_line_answers.sh SKINMAKER
set -u
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS STREAM PATTERN ARGS...
expect() {
  local status=$1 stream=$2 pattern=$3
  shift 3
  "$program" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -Eq -- "$pattern" "$work/$stream"; then
    echo "FAIL: skinmaker $*: status $got (wanted $status), std$stream wanted /$pattern/"
    sed 's/^/  | /' "$work/out" "$work/err"
    failures=$((failures + 1))
  fi
}

expect 0 out '^skinmaker 1\.0$' --version
expect 0 out '^Usage: skinmaker \[options\]$' --help
expect 0 out 'XDG_DATA_HOME/Orbelia/Skins' --help
expect 2 err "Unknown option 'no-such-option'" --no-such-option
expect 2 err "Unexpected argument 'stray'" stray
grep -q -- "skinmaker --help" "$work/err" || { echo "FAIL: no pointer to --help"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
