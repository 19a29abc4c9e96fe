#!/bin/sh
# Checks the service unit with systemd-analyze; skipped (77) where systemd's tools are missing.
command -v systemd-analyze >/dev/null 2>&1 || { echo "systemd-analyze not installed"; exit 77; }
exec systemd-analyze verify "$1"
