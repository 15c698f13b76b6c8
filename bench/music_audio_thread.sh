#!/usr/bin/env bash
# Whether the thread that renders the tune touches a file: the game's player (music_player_bench
# serve TUNE game) plays the tune under strace on a private PulseAudio server with a null sink
# (tests/tools/sound-session) for SECONDS seconds (default 100: past the tune's end at 77 s, where
# it starts over and sets its instruments again), turned off and on every 20 s. Every open, read,
# seek and map of each thread is written down with the file it concerns (strace -f -y); then each
# thread's calls on files of the file system (not sockets, pipes or event descriptors) are counted,
# from the moment the player was ready. The game's thread loads the soundfont and the tune before
# that; the thread that renders the sound must have none.
#   bench/music_audio_thread.sh [BENCH_PROGRAM]     (default: BUILD's bench/music_player_bench)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${SOUND_SESSION_PID:-}" ]; then
  exec tests/tools/sound-session "$0" "$@"
fi
build=${BUILD:-build}
program=${1:-$build/bench/music_player_bench}
seconds=${SECONDS_PLAYED:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkfifo "$work/commands"
strace -f -y -qq -tt -e trace=open,openat,read,pread64,readv,preadv,lseek,mmap -o "$work/trace" \
  "$program" serve assets/Geluid/daysof49.mid game <"$work/commands" >"$work/answers" &
tracer=$!
exec 3>"$work/commands"
until grep -q ready "$work/answers" 2>/dev/null; do sleep 0.1; done
ready=$(date +%H:%M:%S.%N)
echo play >&3
# The threads' names, while they live.
player=$(pgrep -P "$tracer" -f music_player_bench | head -1)
for ((t = 0; t < seconds; t++)); do
  for task in /proc/"$player"/task/*; do
    echo "${task##*/} $(cat "$task/comm" 2>/dev/null)"
  done >>"$work/threads"
  if ((t > 0 && t % 20 == 0)); then
    echo stop >&3
    sleep 0.5
    echo play >&3
  fi
  sleep 1
done
echo quit >&3
exec 3>&-
wait "$tracer"

sort -u "$work/threads" >"$work/names"
echo "== $(date +%F), $program, ${seconds} s of the tune, turned off and on every 20 s"
echo "   calls on files of the file system from the moment the player was ready, by thread:"
# Seconds of a strace time stamp (HH:MM:SS.micro) after the player was ready; the commands' own
# pipe and devices are left out.
awk -v ready="$ready" '
  function seconds(stamp,  part) { split(stamp, part, ":"); return part[1] * 3600 + part[2] * 60 + part[3] }
  seconds($2) >= seconds(ready) { $2 = sprintf("%.1f", seconds($2) - seconds(ready)); print }' "$work/trace" |
  grep -vE '</dev/|/commands>' >"$work/after_ready" || true
grep -E '</[^>]*>' "$work/after_ready" >"$work/file_calls" || true
while read -r tid name; do
  traced=$(awk -v tid="$tid" '$1 == tid' "$work/after_ready" | wc -l)
  calls=$(awk -v tid="$tid" '$1 == tid' "$work/file_calls")
  [ -n "$calls" ] || { echo "   thread $name ($tid): 0 (of $traced calls traced)"; continue; }
  echo "   thread $name ($tid): $(wc -l <<<"$calls") (of $traced calls traced), at $(awk '{ print int($2) }' <<<"$calls" | uniq | tr '\n' ' ')s after the start:"
  cut -c1-150 <<<"$calls" | head -3 | sed 's/^/      /'
done <"$work/names"
