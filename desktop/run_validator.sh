#!/bin/sh
# Runs a validator on a file, or exits 77 (skipped) when the validator is not installed.
#   run_validator.sh TOOL [args...]
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "$tool is not installed: skipped" >&2
  exit 77
fi
exec "$@"
