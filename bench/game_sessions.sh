# Sourced by the benchmarks that launch the game as a player's desktop does: the script runs again
# under a D-Bus session bus of its own and a private PulseAudio server with a null sink
# (tests/tools/sound-session), unless it already runs so.
#   in_game_sessions "$@"
in_game_sessions() {
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
  fi
  if [ -z "${SOUND_SESSION_PID:-}" ]; then
    exec tests/tools/sound-session "$0" "$@"
  fi
}
