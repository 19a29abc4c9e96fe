#!/usr/bin/env bash
# Installs the programs into a fresh prefix and starts the installed game on the X server of
# with_xvfb.sh from another working folder, with a private home: its window must appear on the
# screen, and its settings window must list the shipped skins, found under the prefix.
#   with_xvfb.sh installed_on_xvfb.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
trap 'kill "${game:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb

cd /
"$work/prefix/bin/orbelia" >"$work/game.log" 2>&1 &
game=$!
seen=
for _ in $(seq 100); do
  if xwininfo -root -tree | grep -q '"Orbelia'; then seen=yes; break; fi
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$seen" ]; then
  echo "FAIL: no Orbelia window on the screen"
  cat "$work/game.log"
  exit 1
fi
kill "$game"
wait "$game" 2>/dev/null || true

"$work/prefix/bin/orbelia" --dump-controls "$work/dump.json"
for skin in Domyślna English Morska; do
  if ! grep -q "\"items\":\[[^]]*\"$skin\"" "$work/dump.json"; then
    echo "FAIL: the skin list does not show $skin"
    exit 1
  fi
done
echo "the installed game showed its window and listed the shipped skins"
