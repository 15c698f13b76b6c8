#!/usr/bin/env bash
# The music's figures in the staged game (build/zorrimo/) on a real sound server: a private
# PulseAudio server with a null sink (tests/tools/sound-session; SOUND_SERVER=pipewire for PipeWire
# with pipewire-pulse, tests/tools/pipewire-session) beside a desktop of its own
# (tests/tools/desktop-session), the sound recorded from the sink's monitor. See bench/music_probe.py
# for what it prints. Run by hand after a build: bench/music.sh [ROUNDS] [WINDOW_SECONDS]
# (BUILD names the build folder, STAGE another staged game to measure instead, as another build's;
# 5 rounds of the toggle and 30 s windows unless told: under 2 minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
if [ -z "${STAGE:-}" ]; then
  cmake --build "$build" -j2 --target zorrimo stage >/dev/null
fi
stage=$(cd "${STAGE:-$build/zorrimo}" && pwd)
export ZORRIMO_STAGE=$stage
exec tests/tools/desktop-session /usr/bin/python3 -W ignore::DeprecationWarning bench/music_probe.py "$@"
