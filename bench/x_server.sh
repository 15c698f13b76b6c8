# Sourced by the benchmarks that start the game themselves: an X server of their own (Xvfb) on a
# fresh private runtime folder, ended with the game (its pid in game_pid) when the script exits.
#   start_x_server SCREEN [XVFB_ARG...]     SCREEN as Xvfb takes it, 1280x1024x24
start_x_server() {
  local screen=$1
  shift
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  exec 3< <(exec Xvfb -displayfd 1 "$@" -screen 0 "$screen" -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  read -r -t 10 display <&3
  export DISPLAY=":$display"
  game_pid=""
  trap stop_x_server EXIT
}

stop_x_server() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}

# The median of the numbers on standard input, one a line.
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
