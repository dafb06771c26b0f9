#!/usr/bin/env bash
# Takes a picture of the main window as a user sees it, under a virtual
# display: scripts/screenshot.sh OUT.png  (needs xvfb, xdotool, imagemagick;
# build first with scripts/pilarix.sh run or test).
set -euo pipefail
out=$(realpath -m "${1:-pilarix.png}")
cd "$(dirname "$0")/.."
bin=build/src/Pilarix
[ -x "$bin" ] || bin=build-tests/src/Pilarix
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" & pid=$!
  sleep 2
  xdotool key Return   # the site-name dialog
  sleep 1.5
  import -window root "$1"
  kill $pid' "$bin" "$out"
echo "wrote $out"
