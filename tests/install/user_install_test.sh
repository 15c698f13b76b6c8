#!/usr/bin/env bash
# Installs the staged game for a user with a fresh home, once under the default data folder and once
# under an XDG_DATA_HOME with a space in it: checks the files and the menu entry, starts the
# installed game the way the menu does, keeps a save through a reinstall and an uninstall, and
# checks that uninstall leaves nothing else behind and touches nobody else's files.
#
#   user_install_test.sh SOURCE_DIR STAGED_FOLDER
set -euo pipefail

source_dir=$1
staged=$2
installer="$source_dir/scripts/user-install"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL [$case_name]: $*" >&2
  failures=$((failures + 1))
}

# Every path under a folder, relative to it, sorted.
listing() {
  (cd "$1" && find . -mindepth 1 | sort)
}

# The value of a key in the entry's [Desktop Entry] group.
entry_value() {
  sed -n "s/^$2=//p" "$1"
}

# Starts the installed game as the menu would: in the entry's Path, with the entry's Exec (one quoted
# argument), on the offscreen platform, past the intro's 3 s into the game screen and its music.
# Reports where it ran and that it still runs.
start_from_menu() {
  local entry=$1 folder exec pid
  folder=$(entry_value "$entry" Path)
  exec=$(entry_value "$entry" Exec)
  exec=${exec#\"}
  exec=${exec%\"}
  (cd "$folder" && QT_QPA_PLATFORM=offscreen exec "$exec") >/dev/null 2>&1 &
  pid=$!
  sleep 4
  if ! kill -0 "$pid" 2>/dev/null; then
    fail "the installed game ended within 4 s of its start"
    return
  fi
  [ "$(readlink "/proc/$pid/cwd")" = "$folder" ] || fail "the game runs in $(readlink "/proc/$pid/cwd"), not in $folder"
  [ -f "$folder/Geluid/daysof49.mid" ] || fail "no tune under the game's current folder"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

run_case() {
  case_name=$1
  local home="$scratch/$case_name/home" data=$2
  mkdir -p "$home"
  # Someone else's menu entry and icon, which neither install nor uninstall may touch.
  mkdir -p "$data/applications" "$data/icons/hicolor/128x128/apps"
  echo "[Desktop Entry]" >"$data/applications/other.desktop"
  echo "icon" >"$data/icons/hicolor/128x128/apps/other.png"
  local before
  before=$(listing "$data")

  local env=(env -u XDG_DATA_HOME HOME="$home")
  [ "$data" = "$home/.local/share" ] || env+=(XDG_DATA_HOME="$data")

  "${env[@]}" "$installer" install "$staged" >/dev/null || { fail "install failed"; return; }
  local folder="$data/zorrimo" entry="$data/applications/zorrimo.desktop"
  for file in zorrimo libzorrimo-music.so Beeld/fladoor5.jpg Beeld/clown.gif Geluid/daysof49.mid; do
    cmp -s "$staged/$file" "$folder/$file" || fail "$file is not installed as staged"
  done
  [ -x "$folder/zorrimo" ] || fail "the installed program cannot be run"
  [ -d "$folder/Data" ] || fail "no Data folder for the save"
  cmp -s "$source_dir/assets/icons/icon.png" "$data/icons/hicolor/128x128/apps/zorrimo.png" ||
    fail "the icon is not installed"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the menu entry does not validate"
  fi
  [ "$(entry_value "$entry" Name)" = Zorrimo ] || fail "the entry's name is not Zorrimo"
  [ "$(entry_value "$entry" Exec)" = "\"$folder/zorrimo\"" ] || fail "Exec is $(entry_value "$entry" Exec)"
  [ "$(entry_value "$entry" Path)" = "$folder" ] || fail "Path is $(entry_value "$entry" Path)"
  [ "$(entry_value "$entry" Icon)" = zorrimo ] || fail "Icon is $(entry_value "$entry" Icon)"
  [ "$(entry_value "$entry" Categories)" = "Game;LogicGame;" ] || fail "wrong categories"

  start_from_menu "$entry"

  # A save made by the player survives a reinstall and an uninstall, byte for byte.
  printf '4\r\n0\r\n1\r\n' >"$folder/Data/puzzel5.dat"
  "${env[@]}" "$installer" install "$staged" >/dev/null || fail "reinstall failed"
  [ "$(cat "$folder/Data/puzzel5.dat")" = "$(printf '4\r\n0\r\n1\r\n')" ] || fail "the reinstall changed the save"
  local said
  said=$("${env[@]}" "$installer" uninstall) || fail "uninstall failed"
  [[ $said == *"$folder/Data/puzzel5.dat"* ]] || fail "uninstall does not say where the kept save is"
  local left
  left=$(listing "$data")
  local expected
  expected=$(printf '%s\n' "$before" ./zorrimo ./zorrimo/Data ./zorrimo/Data/puzzel5.dat | sort)
  [ "$left" = "$expected" ] || fail "after uninstall with a save: $(diff <(echo "$expected") <(echo "$left") | tr '\n' ' ')"

  # Without a save, uninstall leaves the data folder as it was found.
  "${env[@]}" "$installer" install "$staged" >/dev/null || fail "install over a kept save failed"
  rm -f "$folder/Data/puzzel5.dat"
  "${env[@]}" "$installer" uninstall >/dev/null || fail "second uninstall failed"
  [ "$(listing "$data")" = "$before" ] ||
    fail "after uninstall: $(diff <(echo "$before") <(listing "$data") | tr '\n' ' ')"
  "${env[@]}" "$installer" uninstall | grep -q "not installed" || fail "uninstall twice does not say so"
}

run_case default "$scratch/default/home/.local/share"
run_case xdg "$scratch/xdg/data with space"

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "install and uninstall: all checks passed"
