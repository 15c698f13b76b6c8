#!/usr/bin/env bash
# Launch times of two or more staged games side by side, to compare builds: each run launches every
# game given and then a bare Qt panel (bench/bare_window) in turn, so all meet the same load, and
# prints each one's median time until the intro is mapped and painted (bench/x_probe).
#   bench/launches.sh STAGE_FOLDER...      e.g. bench/launches.sh ../other-tree/build/zorrimo build/zorrimo
# RUNS sets the number of runs (default 21), BUILD the build folder of the probe and the bare window.
# The games run as in bench/game.sh: their own D-Bus session bus, a private PulseAudio server, Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: $0 STAGE_FOLDER..." >&2
  exit 2
fi
source bench/game_sessions.sh
in_game_sessions "$@"

build=${BUILD:-build}
runs=${RUNS:-21}
cmake --build "$build" -j2 --target x_probe bare_window >/dev/null
probe="$PWD/$build/bench/x_probe"
bare_window="$PWD/$build/bench/bare_window"
stages=()
for stage in "$@"; do
  stages+=("$(cd "$stage" && pwd)")
done

source bench/x_server.sh
start_x_server 1280x1024x24 -br

declare -A mapped painted
for _ in $(seq "$runs"); do
  for i in "${!stages[@]}"; do
    line=$(cd "${stages[$i]}" && "$probe" launch ./zorrimo)
    mapped[$i]+="$(awk '{ print $2 }' <<<"$line") "
    painted[$i]+="$(awk '{ print $5 }' <<<"$line") "
  done
  line=$("$probe" launch "$bare_window" panel)
  mapped[bare]+="$(awk '{ print $2 }' <<<"$line") "
  painted[bare]+="$(awk '{ print $5 }' <<<"$line") "
done

echo "== $runs runs each on Xvfb $DISPLAY (1280x1024), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "   median until the intro is mapped / painted (ms)"
for key in "${!stages[@]}" bare; do
  if [ "$key" = bare ]; then name="a bare Qt panel"; else name=${stages[$key]}; fi
  printf '%8.1f / %8.1f   %s\n' "$(tr ' ' '\n' <<<"${mapped[$key]}" | grep . | median)" \
    "$(tr ' ' '\n' <<<"${painted[$key]}" | grep . | median)" "$name"
done
