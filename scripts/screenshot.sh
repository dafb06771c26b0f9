#!/usr/bin/env bash
# Takes a picture of the main window as a user sees it, under a virtual
# display: scripts/screenshot.sh OUT.png  (needs xvfb, xdotool, imagemagick;
# build first with scripts/pilarix.sh run or test).
#
# Nothing is timed by sleeps alone: a loaded machine starts the program late,
# so the script waits for each window by its title, answers the site-name
# dialog, and takes the picture once the main window has been painted. A
# window that does not come within the limit ends the script with a message.
set -euo pipefail

limit=60 # seconds any one step may take

fail() {
  echo "screenshot.sh: $*" >&2
  exit 1
}

# The visible window titled exactly so, if any.
visible_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
}

# Waits for the program's window of that title and prints its id.
wait_for_window() {
  local title=$1 id deadline=$((SECONDS + limit))
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$pid" 2>/dev/null || fail "Pilarix ended before its window \"$title\" came"
    id=$(visible_window "$title")
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.2
  done
  fail "the window \"$title\" did not come within $limit s"
}

# Return presses "D'accord". The key is sent to the dialog itself, so that it
# can never reach the main window; it is sent again while the dialog stays.
answer_site_dialog() {
  local id=$1 deadline=$((SECONDS + limit))
  while [ "$(visible_window Nom)" = "$id" ]; do
    [ $SECONDS -lt $deadline ] || fail "the window \"Nom\" did not take Return within $limit s"
    xdotool key --window "$id" Return
    sleep 2
  done
}

# A mapped window may not be painted yet (a black picture): the picture is
# kept once two taken half a second apart agree and hold more than one colour.
picture_when_painted() {
  local id=$1 shot previous="" current deadline=$((SECONDS + limit))
  shot=$(mktemp --suffix .png)
  while [ $SECONDS -lt $deadline ]; do
    import -window "$id" "$shot"
    current=$(identify -format '%# %k' "$shot")
    if [ "$current" = "$previous" ] && [ "${current#* }" -gt 1 ]; then
      cat "$shot" >"$out"
      rm -f "$shot"
      return
    fi
    previous=$current
    sleep 0.5
  done
  rm -f "$shot"
  fail "the main window was not painted within $limit s"
}

# Inside the virtual display.
if [ "${1:-}" = --inside ]; then
  bin=$2 out=$3
  umask "$4" # xvfb-run's own is private
  "$bin" & pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  nom=$(wait_for_window Nom)
  answer_site_dialog "$nom"
  # The title ends in "centrée": its accented letter is left out of the pattern.
  main=$(wait_for_window 'Poteaux en compression centr.*')
  picture_when_painted "$main"
  exit 0
fi

out=$(realpath -m "${1:-pilarix.png}")
script=$(realpath "$0")
cd "$(dirname "$0")/.."
bin=build/src/Pilarix
[ -x "$bin" ] || bin=build-tests/src/Pilarix
[ -x "$bin" ] || fail "no program built; run scripts/pilarix.sh run first"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$script" --inside "$bin" "$out" "$(umask)"
echo "wrote $out"
