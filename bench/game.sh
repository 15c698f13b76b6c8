#!/usr/bin/env bash
# Figures for the staged game (build/zorrimo/) on its own Xvfb, each the median of RUNS runs (default 5):
#   - launch until the intro is mapped and painted, timed by bench/x_probe from outside the program,
#     beside a bare Qt panel of the same size (bench/bare_window) launched in turn;
#   - a level change to 10 x 10 and one press without the slide's hold, timed inside the program by
#     bench/slide_timing (its own medians);
#   - a press until the first pixel on screen changes, sent through XTest by bench/x_probe;
#   - the process's peak memory (VmHWM) with the music on a sound server, and the peak memory of a
#     bare maximised Qt window for comparison;
#   - memory and CPU over 10 s idle without a sound server or device: the game plays on in silence.
# Run by hand after a build: bench/game.sh (BUILD names the build folder, RUNS the number of runs).
# bench/music.sh gives the music's own figures: CPU and wake-ups with the music on and off, and how
# soon "Muziek aan / uit" is heard.
#
# The game runs under its own D-Bus session bus, as on a desktop; without one, Qt's accessibility
# bridge would have libdbus start a bus of its own for the display while the intro is being built.
# Its tune plays on a private PulseAudio server with a null sink (tests/tools/sound-session).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/game_sessions.sh
in_game_sessions "$@"

build=${BUILD:-build}
runs=${RUNS:-5}
cmake --build "$build" -j2 --target zorrimo stage x_probe slide_timing bare_window >/dev/null
root=$PWD
stage="$root/$build/zorrimo"
probe="$root/$build/bench/x_probe"
bare_window="$root/$build/bench/bare_window"
game_title='PLIMOSA - ZORRIMO - CIJFERS IN DE JUISTE VOLGORDE'
ticks_per_second=$(getconf CLK_TCK)

source bench/x_server.sh
# A black root: x_probe counts a window as painted once its middle row is no longer black.
start_x_server 1280x1024x24 -br

# Starts the game in its folder (where Geluid/ is found) and waits until the game screen is shown.
start_game() {
  (cd "$stage" && exec env "$@" ./zorrimo) >"$XDG_RUNTIME_DIR/game.log" 2>&1 &
  game_pid=$!
  game_window=$(timeout 20 xdotool search --sync --onlyvisible --name "$game_title" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$game_window")"
  game_x=$X
  game_y=$Y
  sleep 2
  if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the game ended by itself:" >&2
    cat "$XDG_RUNTIME_DIR/game.log" >&2
    exit 1
  fi
}

stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# CPU of the whole game process, all threads, over 10 s, in % of one core.
cpu_over_10s() {
  local before after start end
  before=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
  start=$(date +%s.%N)
  sleep 10
  after=$(awk '{ print $14 + $15 }' "/proc/$game_pid/stat")
  end=$(date +%s.%N)
  awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.2f\n", t / hz / (e - s) * 100 }'
}

status_kib() {
  awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game_pid/status"
}

# The resident memory now, in its three kinds: anonymous (heap, stacks, pictures, the soundfont's
# samples), file pages (the program, its libraries and fonts) and shared memory (window images the
# X server reads).
rss_kinds_kib() {
  awk '$1 == "RssAnon:" { a = $2 } $1 == "RssFile:" { f = $2 } $1 == "RssShmem:" { s = $2 }
       END { print a, f, s }' "/proc/$game_pid/status"
}

echo "== $runs runs each on Xvfb $DISPLAY (1280x1024), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

# The game and a bare Qt panel of the same size, launched in turn, so both meet the same load.
mapped=()
painted=()
bare_painted=()
for _ in $(seq "$runs"); do
  line=$(cd "$stage" && "$probe" launch ./zorrimo)
  mapped+=("$(awk '{ print $2 }' <<<"$line")")
  painted+=("$(awk '{ print $5 }' <<<"$line")")
  bare_painted+=("$("$probe" launch "$bare_window" panel | awk '{ print $5 }')")
done
printf 'launch until the intro is mapped:   %6.1f ms (runs: %s)\n' \
  "$(printf '%s\n' "${mapped[@]}" | median)" "${mapped[*]}"
printf 'launch until the intro is painted:  %6.1f ms (runs: %s)\n' \
  "$(printf '%s\n' "${painted[@]}" | median)" "${painted[*]}"
printf '   a bare Qt panel, painted:        %6.1f ms (runs: %s)\n' \
  "$(printf '%s\n' "${bare_painted[@]}" | median)" "${bare_painted[*]}"

echo
echo "== Inside the program (bench/slide_timing)"
"$root/$build/bench/slide_timing" "$stage" 2>/dev/null | grep -v '^platform'

echo
echo "== A press until the first changed pixel (XTest press on cell 1 of the first 3 x 3 board)"
start_game
# Cell 1 stands 32 px right of the client area's corner and 32 px below the menu bar, 36 px square;
# 70 px down is inside it for any menu bar from 2 to 34 px high.
presses=$("$probe" press "$((game_x + 50))" "$((game_y + 70))" $((2 * runs + 1)))
stop_game
printf 'press until the first changed pixel: %6.2f ms median of %d (runs: %s)\n' \
  "$(awk '{ print $2 }' <<<"$presses" | median)" $((2 * runs + 1)) "$(awk '{ printf "%s ", $2 }' <<<"$presses")"
awk '{ gsub(/[()]/, ""); print $(NF - 3) }' <<<"$presses" | median |
  xargs printf '   (the screen is polled by GetImage of a 160 x 160 square: %s ms a poll, the resolution)\n'

echo
echo "== Memory with the music on (the tune on a private PulseAudio server with a null sink)"
peak=()
kinds=()
for _ in $(seq "$runs"); do
  start_game
  sleep 3
  peak+=("$(status_kib VmHWM)")
  kinds+=("$(rss_kinds_kib)")
  stop_game
done
printf 'peak memory (VmHWM), music on:      %6.1f MB (runs, KiB: %s)\n' \
  "$(printf '%s\n' "${peak[@]}" | median | awk '{ print $1 / 1024 }')" "${peak[*]}"
for column in 1 2 3; do
  printf '%s\n' "${kinds[@]}" | awk -v c="$column" '{ print $c }' | median
done | paste -sd' ' | awk '{ printf "   resident then: %.1f MB anonymous, %.1f MB files (program, libraries, fonts),", $1 / 1024, $2 / 1024
                            printf " %.1f MB shared with X\n", $3 / 1024 }'

bare_peak=()
for _ in $(seq "$runs"); do
  "$bare_window" maximised &
  game_pid=$!
  xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null
  sleep 2
  bare_peak+=("$(status_kib VmHWM)")
  stop_game
done
printf '   a bare maximised Qt window:      %6.1f MB (runs, KiB: %s)\n' \
  "$(printf '%s\n' "${bare_peak[@]}" | median | awk '{ print $1 / 1024 }')" "${bare_peak[*]}"

echo
echo "== Without a sound server or device (the music cannot start; the soundfont is loaded)"
peak=()
cpu_idle=()
for _ in $(seq "$runs"); do
  start_game PULSE_SERVER=unix:/nonexistent/pulse/native
  cpu_idle+=("$(cpu_over_10s)")
  peak+=("$(status_kib VmHWM)")
  stop_game
done
printf 'peak memory (VmHWM), silent:        %6.1f MB (runs, KiB: %s)\n' \
  "$(printf '%s\n' "${peak[@]}" | median | awk '{ print $1 / 1024 }')" "${peak[*]}"
printf 'CPU over 10 s idle, silent:         %6.2f %% of one core (runs: %s)\n' \
  "$(printf '%s\n' "${cpu_idle[@]}" | median)" "${cpu_idle[*]}"
echo "   (CPU is read from /proc/PID/stat in clock ticks of 1/$ticks_per_second s: 0.1 % over 10 s is one tick)"
