#!/usr/bin/env bash
# Runs the screen's measurements against a build tree (default: build/):
#   the CPU time of one board frame, then, on a private Xvfb, the start-up time to the mapped
#   main window and each start-up phase's share of it, the resident memory after 5 s and the idle CPU with and without a waving ball,
#   and what a bare widget repainted at the same pace costs there, for comparison.
#   run.sh [build dir] [seconds per CPU sample]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
seconds=${2:-20}

echo "== one board frame, offscreen"
"$build/bin/orbelia_frame_bench" --benchmark_min_time=0.5

echo
echo "== the program on Xvfb"
"$here/../tests/with_xvfb.sh" --screen 1280x1024x24 \
  "$build/bin/orbelia_program_measure" "$build/bin/orbelia" "$seconds"

echo
echo "== where the start goes, phase by phase"
"$here/../tests/with_xvfb.sh" --screen 1280x1024x24 \
  "$build/bin/orbelia_start_phases" "$build/bin/orbelia" 7

if [ -x /usr/games/five-or-more ]; then
  echo
  echo "== first window against Five or More's, started in turn (apt-get install five-or-more)"
  "$here/../tests/with_xvfb.sh" --screen 1280x1024x24 \
    "$build/bin/orbelia_first_window_race" "$build/bin/orbelia" /usr/games/five-or-more 7 5
  echo
  echo "== the least a first window like the player window costs, against Five or More's"
  "$here/../tests/with_xvfb.sh" --screen 1280x1024x24 \
    "$build/bin/orbelia_first_window_race" "$build/bin/orbelia_first_window_floor" \
    /usr/games/five-or-more 7 5
fi

echo
echo "== the toolkit alone on Xvfb, at the frame timer's pace"
"$here/../tests/with_xvfb.sh" --screen 1280x1024x24 "$build/bin/orbelia_toolkit_floor" "$seconds"
