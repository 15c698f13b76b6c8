#!/usr/bin/env bash
# Figures for the background music: the tune rendered by the fluidsynth program and measured by
# sox (length, RMS and peak level), then the game's player: memory before and after the soundfont,
# CPU while the tune plays on a private PulseAudio server with a null sink (tests/tools/sound-session).
# Run from anywhere after a build; BUILD names the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
tune=assets/Geluid/daysof49.mid
bench="$build/bench/music_player_bench"
cmake --build "$build" --target music_player_bench -j2 >/dev/null

soundfont=/usr/share/sounds/sf2/default-GM.sf2
[ -e "$soundfont" ] || soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
wav=$(mktemp --suffix=.wav)
trap 'rm -f "$wav"' EXIT

echo "== The tune, rendered by fluidsynth with the game's gain, reverb, no chorus (the last seconds are the release)"
fluidsynth -n -i -q -g 0.8 -C 0 -R 1 -o player.reset-synth=0 -r 44100 -F "$wav" "$soundfont" "$tune" >/dev/null
sox --i "$wav" | grep -E 'Channels|Sample Rate|Duration'
sox "$wav" -n stat 2>&1 | grep -E 'Length|RMS +amplitude|Maximum amplitude|Minimum amplitude'
rms=$(sox "$wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
peak=$(sox "$wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v r="$rms" -v p="$peak" 'BEGIN { printf "RMS %.1f dBFS, peak %.1f dBFS\n", 20*log(r)/log(10), 20*log(p)/log(10) }'

echo
echo "== Memory: the synth, then the soundfont cut to the tune's instruments (the game), whole, and whole with all samples"
"$bench" memory "$tune"
"$bench" memory "$tune" whole
"$bench" memory "$tune" all-samples

echo
echo "== The game's player alone, on a private PulseAudio server with a null sink"
tests/tools/sound-session "$bench" play "$tune"

echo
echo "== The synth's own cost: one pass rendered into memory, 2048-frame periods"
"$bench" render "$tune"
