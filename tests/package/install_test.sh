#!/usr/bin/env bash
# Installs the Debian package with apt-get, as a player's machine would, and plays the installed game
# as an ordinary player (a throwaway account of its own, so that no real player's save is touched):
# started from its menu entry on a desktop and a sound server of the player's own, saved into the
# player's data folder and opened again (play_installed.py). Then removes the package, and once more
# purges it: none of its files may be left, and the player's save must be.
#
# Needs root (CI runs as root on a throwaway machine); without it the test is skipped. It refuses to
# run where zorrimo is installed already, and leaves the machine as it found it.
#   install_test.sh SOURCE_DIR DEB_FOLDER
set -euo pipefail

source_dir=$1
folder=$(cd "$2" && pwd)
deb=$(ls "$folder"/zorrimo_*.deb)
here=$(cd "$(dirname "$0")" && pwd)
marker="$folder/package-test.leftovers"
artifacts="$folder/package-artifacts"

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing the package needs root"
  exit 77
fi
# A leftover of a run of this test that was stopped halfway goes first.
"$here/remove_leftovers.sh" "$marker"
if dpkg-query -W -f='${db:Status-Status}' zorrimo 2>/dev/null | grep -qv not-installed; then
  echo "zorrimo is installed on this machine; this test installs and removes it. Remove it first, or" \
    "leave the package tests out: ctest -LE package" >&2
  exit 1
fi

# Under /tmp, whatever TMPDIR says: the player must reach what the test puts there for them.
scratch=$(mktemp -d /tmp/zorrimo-package-test.XXXXXX)
chmod 755 "$scratch"
trap '"$here/remove_leftovers.sh" "$marker"; rm -rf "$scratch"' EXIT

# shellcheck source=tests/package/checks.sh
. "$(dirname "$0")/checks.sh"

apt() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@" >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    return 1
  }
}

# Every path the package holds, absolute.
mapfile -t paths < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e 's|/$||' | grep -v '^/\?$')

# After a removal no file of the package is left, nor a folder of its own; the folders it shares
# with other packages (/usr/share/applications, ...) stay theirs.
expect_gone() {
  local path
  for path in "${paths[@]}"; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && [ ! -L "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then
      continue
    fi
    fail "$path is left after $1"
  done
}

player="zorrimo-player-$$"
home="/home/$player"
save="$home/.local/share/zorrimo/Data/puzzel5.dat"
echo "player $player" >"$marker"

apt install --no-install-recommends "$deb" || { fail "apt-get cannot install the package"; exit 1; }
[ "$(dpkg-query -W -f='${db:Status-Status}' zorrimo)" = installed ] || fail "the package is not installed"
desktop-file-validate /usr/share/applications/zorrimo.desktop || fail "desktop-file-validate refuses the installed entry"
appstreamcli validate --no-net /usr/share/metainfo/example.kavlun.zorrimo.metainfo.xml ||
  fail "appstreamcli refuses the installed metadata"

useradd --create-home --home-dir "$home" --shell /bin/bash --user-group "$player"
# What the player runs must be theirs to read: the source tree may lie in root's home.
tools="$scratch/tools"
mkdir -p "$tools" "$scratch/shots"
cp "$source_dir/tests/tools/desktop-session" "$source_dir/tests/tools/sound-session" \
  "$source_dir/tests/e2e/player.py" "$source_dir/tests/e2e/atspi_tree.py" "$source_dir/tests/e2e/pictures.py" \
  "$source_dir/tests/e2e/game_test.py" "$here/play_installed.py" "$tools/"
chmod -R a+rX "$tools"
chown "$player:" "$scratch/shots"

# The player's session in a process group of its own, noted so that a stopped run can end it.
set -m
(cd "$tools" && exec runuser -u "$player" -- env -i HOME="$home" USER="$player" LOGNAME="$player" \
  SHELL=/bin/bash PATH=/usr/local/bin:/usr/bin:/bin:/usr/games LANG=C.UTF-8 \
  ZORRIMO_ARTIFACTS="$scratch/shots" ZORRIMO_VERSION="$(dpkg-deb -f "$deb" Version)" \
  PYTHONPATH="$tools" PYTHONDONTWRITEBYTECODE=1 \
  "$tools/desktop-session" "$tools/sound-session" \
  /usr/bin/python3 -W ignore::DeprecationWarning -m unittest -v play_installed) &
session=$!
set +m
echo "session $session" >>"$marker"
wait "$session" || fail "the installed game did not play as it should (above)"
sed -i '/^session /d' "$marker"
rm -rf "$artifacts"
cp -r "$scratch/shots" "$artifacts"

[ -f "$save" ] || fail "no save in $save"
[ "$(stat -c %U "$save")" = "$player" ] || fail "the save is not the player's own"
cp "$save" "$scratch/save"

apt remove zorrimo || fail "apt-get cannot remove the package"
expect_gone "apt-get remove"
cmp -s "$save" "$scratch/save" || fail "apt-get remove did not leave the player's save as it was"

apt install --no-install-recommends "$deb" || fail "apt-get cannot install the package again"
apt purge zorrimo || fail "apt-get cannot purge the package"
expect_gone "apt-get purge"
cmp -s "$save" "$scratch/save" || fail "apt-get purge did not leave the player's save as it was"

finish "install, play as $player, remove and purge"
