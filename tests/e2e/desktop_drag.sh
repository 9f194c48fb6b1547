#!/usr/bin/env bash
# The desktop game under Xvfb, played with real X pointer events: start
# `corvalle --state-out FILE`, tap play, drag the left stack onto bolt 0 with
# xdotool, save a screenshot, quit (a polite SIGTERM, handled as closing the
# window is), then check that the screenshot is not blank and that the state
# written at exit has nuts on bolt 0.
#   usage: desktop_drag.sh CORVALLE E2E_DRAG_PATH OUTPUT_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/missing.sh"

corvalle=$1 drag_path=$2 out=$3
for tool in Xvfb xdotool import convert node; do
  command -v "$tool" >/dev/null || Missing "$tool is not installed (tools/setup-deps.sh e2e web installs it)"
done
[[ -x $corvalle ]] || Missing "no desktop game at $corvalle (it builds with tools/setup-deps.sh desktop installed)"

mkdir -p "$out"
work=$(mktemp -d)
pids=()
Cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap Cleanup EXIT
Fail() {
  echo "desktop end-to-end: FAILED: $*" >&2
  [[ -f $work/corvalle.log ]] && { echo "the game's output:" >&2; tail -20 "$work/corvalle.log" >&2; }
  exit 1
}
# Waits up to $1 seconds for the command after it to succeed.
WaitFor() {
  local deadline=$((SECONDS + $1))
  shift
  while ((SECONDS < deadline)); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# A display of our own: -displayfd writes the number of the one it took.
# Room for the window's default 540 x 960, which a smaller screen would shrink.
Xvfb -displayfd 3 -screen 0 1280x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
WaitFor 20 test -s "$work/display" || Fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

# Sanitizer builds: Mesa's own allocations are not ours to report at exit.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$corvalle" --data-dir "$work/data" --state-out "$work/state.json" \
  >"$work/corvalle.log" 2>&1 &
game=$!
pids+=($game)
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -1) || true
[[ -n $window ]] || Fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH and HEIGHT

# Where the finger goes, found by the same game run headless at the window's size.
read -r play_x play_y < <("$drag_path" "$WIDTH" "$HEIGHT" "$here/scripts/desktop_home.sim" ui:UILevelHandler.playBtn) ||
  Fail "no path to the play button"
read -r from_x from_y end_x end_y < <("$drag_path" "$WIDTH" "$HEIGHT" "$here/scripts/desktop_level.sim" slot:left bolt:0) ||
  Fail "no path for the drag"

# The window's colour at a point, as a player sees it.
PixelAt() {
  import -window "$window" "$work/probe.png" 2>/dev/null &&
    convert "$work/probe.png" -format "%[hex:p{$1,$2}]" info: 2>/dev/null
}
# Taps play until the level starts (the level_started analytics line): the
# loading overlay covers the button for a while, longer on a slow machine.
LevelStarted() { grep -qs '"level_started"' "$work/data/events.jsonl"; }
for ((try = 0; try < 20; ++try)); do
  LevelStarted && break
  xdotool mousemove --window "$window" "${play_x%.*}" "${play_y%.*}" click 1
  WaitFor 2 LevelStarted || true
done
LevelStarted || Fail "tapping play did not start the level"
# The first stacks are offered (and the board takes input) when the goal
# panel's entrance ends. A player sees it at the left slot: first the board's
# grey ground once the level map has faded, then a stack's colour.
Vivid() {  # a colour whose channels differ by a quarter of the range or more
  local hex=${1:0:6}
  local r=$((16#${hex:0:2})) g=$((16#${hex:2:2})) b=$((16#${hex:4:2}))
  local high=$((r > g ? (r > b ? r : b) : (g > b ? g : b))) low=$((r < g ? (r < b ? r : b) : (g < b ? g : b)))
  ((high - low >= 64))
}
SlotShowsGround() { local p; p=$(PixelAt "${from_x%.*}" "${from_y%.*}") && ! Vivid "$p"; }
SlotShowsStack() { local p; p=$(PixelAt "${from_x%.*}" "${from_y%.*}") && Vivid "$p"; }
WaitFor 60 SlotShowsGround || Fail "the board never showed at the left slot"
WaitFor 60 SlotShowsStack || Fail "no stack was offered in the left slot"
sleep 1

xdotool mousemove --window "$window" "${from_x%.*}" "${from_y%.*}" mousedown 1
sleep 0.2
for step in $(seq 1 12); do
  x=$(( ${from_x%.*} + (${end_x%.*} - ${from_x%.*}) * step / 12 ))
  y=$(( ${from_y%.*} + (${end_y%.*} - ${from_y%.*}) * step / 12 ))
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.05
done
sleep 0.3
xdotool mouseup 1
sleep 3  # the nuts screw down

import -window "$window" "$out/desktop_board.png" || Fail "no screenshot of the window"
colours=$(convert "$out/desktop_board.png" -format '%k' info:)
(( colours > 20 )) || Fail "the screenshot is blank ($colours colours): $out/desktop_board.png"
echo "ok the window is drawn ($colours colours in $out/desktop_board.png)"

kill -TERM "$game"
wait "$game" || Fail "the game exited with status $?"
[[ -s $work/state.json ]] || Fail "no state was written at exit"
nuts=$(node -e '
  const state = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
  const bolt = state.bolts.find((b) => b.prefsId === 0);
  console.log(bolt ? JSON.stringify(bolt.nuts) : "none");' "$work/state.json")
[[ $nuts != "[]" && $nuts != none ]] || Fail "bolt 0 holds no nuts after the drag (state: $(head -c 400 "$work/state.json"))"
echo "ok the X pointer drag put a stack on bolt 0: $nuts"
echo "desktop end-to-end: passed"
