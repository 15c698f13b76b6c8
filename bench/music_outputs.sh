#!/usr/bin/env bash
# The game's way of playing the tune against FluidSynth's own audio drivers, side by side on a real
# sound server (bench/music_outputs.py prints what it measures): the game's player, FluidSynth's
# pulseaudio driver at the game's period (2048 frames) and at the largest it takes (8192 frames),
# with and without audio.pulseaudio.adjust-latency (the driver takes no other setting that counts
# here: it leaves audio.periods aside), and its ALSA driver through ALSA's pulse plugin at the game's
# periods (2 of 2048 frames) and at the largest. Each driver is made at "play" and deleted at
# "stop", so with the music off it costs nothing.
#   bench/music_outputs.sh [OTHER_BENCH_PROGRAM]
# OTHER_BENCH_PROGRAM, another build's bench/music_player_bench, adds that build's player to the
# table, to compare builds in one sitting. SOUND_SERVER=pipewire plays on PipeWire with
# pipewire-pulse; WINDOW and ROUNDS as bench/music_outputs.py takes them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake --build "$build" --target music_player_bench -j2 >/dev/null
program=$PWD/$build/bench/music_player_bench
variants=()
if [ $# -gt 0 ]; then
  variants+=("the player of $1=$1:game")
fi
variants+=(
  "the game's player=$program:game"
  "pulseaudio, 2048 frames=$program:pulseaudio:audio.period-size=2048"
  "pulseaudio, 8192 frames=$program:pulseaudio:audio.period-size=8192"
  "pulseaudio, 8192 frames, no adjust-latency=$program:pulseaudio:audio.period-size=8192,audio.pulseaudio.adjust-latency=0"
  "alsa (pulse plugin), 2 x 2048 frames=$program:alsa:audio.alsa.device=pulse,audio.period-size=2048,audio.periods=2"
  "alsa (pulse plugin), 2 x 8192 frames=$program:alsa:audio.alsa.device=pulse,audio.period-size=8192,audio.periods=2"
)
exec /usr/bin/python3 bench/music_outputs.py assets/Geluid/daysof49.mid "${variants[@]}"
