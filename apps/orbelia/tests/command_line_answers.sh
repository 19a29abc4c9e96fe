#!/usr/bin/env bash
# Asks the game for its help, its version and about wrong command lines with no display at all:
# each must be answered (status and text) without a window.
#   command_line_answers.sh ORBELIA VERSION
set -u
program=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
failures=0

fail() {
  echo "FAIL: orbelia $1"
  sed 's/^/  | /' "$work/out" "$work/err"
  failures=$((failures + 1))
}

# expect STATUS STREAM PATTERN ARGS...: the run ends with STATUS and STREAM (out or err) has a
# line matching the extended regular expression PATTERN.
expect() {
  local status=$1 stream=$2 pattern=$3
  shift 3
  "$program" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" -ne "$status" ]; then
    fail "$*: exit status $got, wanted $status"
  elif ! grep -Eq -- "$pattern" "$work/$stream"; then
    fail "$*: std$stream has no line matching /$pattern/"
  fi
}

escaped_version=${version//./\\.}
expect 0 out "^orbelia $escaped_version\$" --version
expect 0 out "^orbelia $escaped_version\$" -v
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "-v: the version is not one line"
expect 0 out '^Usage: .*orbelia \[options\]$' --help
expect 0 out '--dump-controls <FILE>' -h
expect 0 out '--apply-skin <NAME>' --help-all
# Qt's own options are accepted but not advertised.
grep -q -- 'platform' "$work/out" && fail "--help: lists Qt's own -platform"

expect 2 err "Unknown option 'no-such-option'" --no-such-option
grep -q -- "orbelia --help" "$work/err" || fail "--no-such-option: does not point to --help"
[ -s "$work/out" ] && fail "--no-such-option: writes to standard output"
expect 2 err "Missing value after '--dump-controls'" --dump-controls
expect 2 err "Unexpected argument 'stray'" stray

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
