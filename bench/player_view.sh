#!/usr/bin/env bash
# Captures what a player, a screen reader and a save see of a staged game, to compare two builds
# with bench/player_view_compare.py:
#   - pictures of every screen in fixed states, at the display scales 1, 1.25, 1.5 and 2, in the
#     light scheme and in Adwaita dark (GTK) and Breeze Dark (KDE) (bench/view_screens.py);
#   - the accessibility tree of each of those screens as text, and the save file's bytes after
#     saving known games, odd files and a few presses (the light scheme at scale 1);
#   - what Orca says through a scripted game, one utterance a line (bench/view_orca.py).
# Every board comes from a crafted save opened with "Vorig spel openen", never from the random
# shuffle. Each part runs on a desktop and a sound server of its own (tests/tools/desktop-session,
# tests/tools/sound-session), the screens part without a window manager.
#   bench/player_view.sh STAGE OUTDIR       e.g. bench/player_view.sh build/zorrimo /tmp/view-before
# STAGE is a staged game folder (zorrimo, Beeld/, Data/, Geluid/); it is copied, never written.
# OUTDIR must not exist yet. PARTS="screens orca" picks parts, TOURS="light-1 breeze-dark-2" tours.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ]; then
  echo "usage: $0 STAGE OUTDIR" >&2
  exit 2
fi
stage=$(cd "$1" && pwd)
out=$2
if [ ! -x "$stage/zorrimo" ]; then
  echo "$stage holds no staged game" >&2
  exit 2
fi
if [ -e "$out" ]; then
  echo "$out exists already: give a new folder" >&2
  exit 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
parts=${PARTS:-screens orca}

# The game reads nothing of the caller's home or language: the same capture on every account.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME XDG_CURRENT_DESKTOP \
  KDE_SESSION_VERSION KDE_FULL_SESSION
export ZORRIMO_STAGE=$stage PYTHONDONTWRITEBYTECODE=1
python=(/usr/bin/python3 -W ignore::DeprecationWarning)

version() { dpkg-query -W -f '${Version}' "$1" 2>/dev/null || echo none; }
{
  echo "stage: $stage"
  if [ -f "$stage.commit" ]; then echo "stage commit: $(cat "$stage.commit")"; fi
  echo "stage files (sha256):"
  (cd "$stage" && find . -type f ! -path './Data/*' -print0 | sort -z | xargs -0 sha256sum | sed 's/^/  /')
  echo "capture tool: $(git rev-parse HEAD)$(git diff --quiet HEAD -- bench tests/e2e tests/tools || echo ' (changed)')"
  echo "date: $(date -Iseconds)"
  echo "host: $(uname -srm), $(nproc) cores, Debian $(cat /etc/debian_version)"
  echo "screen: ${DESKTOP_SCREEN:-1600x1200x24}, no window manager for the pictures, Openbox beside Orca"
  for package in libqt6core6 libqt6gui6 libqt6widgets6 qt6-gtk-platformtheme libgtk-3-0 xvfb orca \
    speech-dispatcher at-spi2-core pulseaudio fonts-liberation2 libfreetype6 fontconfig imagemagick; do
    echo "$package: $(version "$package")"
  done
} >"$out/meta.txt"

started=$(date +%s)
for part in $parts; do
  part_started=$(date +%s)
  case $part in
    screens)
      DESKTOP_SCREEN=1600x1200x24 tests/tools/desktop-session tests/tools/sound-session \
        "${python[@]}" bench/view_screens.py "$out" ;;
    orca)
      DESKTOP_SCREEN=1600x1200x24 tests/tools/desktop-session tests/tools/sound-session \
        "${python[@]}" bench/view_orca.py "$out" ;;
    *)
      echo "no part $part" >&2
      exit 2 ;;
  esac
  echo "$part: $(($(date +%s) - part_started)) s"
done

pictures=$(find "$out/pictures" -name '*.png' 2>/dev/null | wc -l)
trees=$(find "$out/trees" -name '*.txt' 2>/dev/null | wc -l)
saves=$(find "$out/saves" -name '*.dat' 2>/dev/null | wc -l)
spoken=$(grep -vc '^#' "$out/orca/spoken.txt" 2>/dev/null || echo 0)
seconds=$(($(date +%s) - started))
echo "captured in $seconds s: $pictures pictures, $trees trees, $saves save files, $spoken utterances" |
  tee -a "$out/meta.txt"
