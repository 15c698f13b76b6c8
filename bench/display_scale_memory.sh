#!/usr/bin/env bash
# The staged game's memory at each display scale, on its own Xvfb of 2560 x 1440 (room for the
# game screen at scale 2), without a sound device: the peak (VmHWM) and the resident memory
# (VmRSS) with the game screen idle, after a level change to 4 x 4 (the picture beside the board
# narrows) and on the end screen, which reads the clown.
# Each figure is the median of RUNS runs (default 3).
#   bench/display_scale_memory.sh               scales 1 and 2 of build/zorrimo/
#   SCALES="1 1.25 1.5 2" STAGE=folder bench/display_scale_memory.sh
# Run by hand after a build (BUILD names the build folder, RUNS the number of runs).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

build=${BUILD:-build}
runs=${RUNS:-3}
scales=${SCALES:-1 2}
if [ -z "${STAGE:-}" ]; then
  cmake --build "$build" -j2 --target zorrimo stage >/dev/null
  STAGE="$PWD/$build/zorrimo"
fi
game_title='PLIMOSA - ZORRIMO - CIJFERS IN DE JUISTE VOLGORDE'

source bench/x_server.sh
start_x_server 2560x1440x24

# VmHWM and VmRSS in KiB.
memory_kib() {
  awk '$1 == "VmHWM:" { h = $2 } $1 == "VmRSS:" { r = $2 } END { print h, r }' "/proc/$game_pid/status"
}

mb() { awk '{ printf "%.1f", $1 / 1024 }'; }

# A click on the menu's title, at its place on a screen of this scale.
open_menu() {
  xdotool mousemove "$(awk -v x="$X" -v s="$scale" 'BEGIN { print int(x + 40 * s) }')" \
    "$(awk -v y="$Y" -v s="$scale" 'BEGIN { print int(y + 9 * s) }')" click 1
  sleep 0.5
}

echo "== $runs runs each on Xvfb $DISPLAY (2560x1440), $STAGE"
for scale in $scales; do
  game=()
  level=()
  ending=()
  for _ in $(seq "$runs"); do
    (cd "$STAGE" && exec env QT_SCALE_FACTOR="$scale" ./zorrimo) >"$XDG_RUNTIME_DIR/game.log" 2>&1 &
    game_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "$game_title" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 2
    game+=("$(memory_kib)")
    # "Niveau", "4 x 4 vakjes": open the menu, down to its second item, into the submenu, down to
    # its second item, Return.
    open_menu
    xdotool key Down Down Right Down Down Return
    sleep 1
    level+=("$(memory_kib)")
    # "Stoppen", the menu's last item: open the menu, Up to the last item, Return.
    open_menu
    xdotool key Up Return
    # The end screen stays 3.5 s.
    sleep 1.5
    ending+=("$(memory_kib)")
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
  done
  column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | median | mb; }
  printf 'scale %-4s  peak / resident MB:  game screen %5s / %5s,  after 4 x 4 %5s / %5s,  end screen %5s / %5s\n' \
    "$scale" "$(column 1 "${game[@]}")" "$(column 2 "${game[@]}")" \
    "$(column 1 "${level[@]}")" "$(column 2 "${level[@]}")" \
    "$(column 1 "${ending[@]}")" "$(column 2 "${ending[@]}")"
done
