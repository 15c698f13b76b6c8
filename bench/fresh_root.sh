#!/usr/bin/env bash
# What a newcomer on a fresh Debian 12 machine waits for: in a minimal root of its own (mmdebstrap
# --variant=minbase, from the machine's apt mirror), with a clean clone of the repository at REF,
# it installs make, runs `make run` and times it until the game's window is mapped on a private Xvfb
# of the host. It prints the packages and the megabytes that `make run` installed, then the same for
# `scripts/install-deps --test` (what `make test` adds), and the load of the machine. Needs root,
# mmdebstrap, Xvfb and xdotool; the root is taken away again. ROOT_TARBALL=FILE starts from a root
# that the same mmdebstrap command wrote into FILE.
#   bench/fresh_root.sh [REF]     (REF: a commit of this repository, HEAD by default)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
ref=${1:-HEAD}
mirror=${MIRROR:-http://deb.debian.org/debian}
work=$(mktemp -d /tmp/zorrimo-fresh-root.XXXXXX)
root=$work/root
xvfb_pid=""
game_pid=""

cleanup() {
  if [ -n "$game_pid" ]; then
    kill -- -"$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  for m in dev/pts dev proc; do
    if mountpoint -q "$root/$m"; then umount "$root/$m" || umount --lazy "$root/$m"; fi
  done
  # never into the machine's own /dev or /proc, should a mount have stayed
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

if [ -n "${ROOT_TARBALL:-}" ]; then
  # a root made before by the same mmdebstrap command, to spare its download when measuring twice
  mkdir "$root" && tar -xf "$ROOT_TARBALL" -C "$root"
else
  mmdebstrap --quiet --variant=minbase bookworm "$root" \
    "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
    "deb ${mirror%/debian}/debian-security bookworm-security main"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone --quiet "$repo" "$root/src/zorrimo"
git -C "$root/src/zorrimo" checkout --quiet --detach "$ref"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t proc proc "$root/proc"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
packages() { in_root dpkg-query -W -f='${Status}\n' | grep -c '^install ok installed'; }
downloaded_mb() {
  in_root sh -c 'du -cb /var/cache/apt/archives/*.deb 2>/dev/null | tail -1 | cut -f1' |
    awk '{ printf "%.0f", $1 / 1e6 }'
}
clear_downloads() { in_root apt-get clean; }

display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -listen tcp -ac -nolisten unix >/dev/null 2>&1 &
xvfb_pid=$!
tcp_display=127.0.0.1$display

base=$(packages)
echo "fresh root: Debian 12 minbase, $base packages; load $(cut -d' ' -f1-3 /proc/loadavg)"

start=$(date +%s.%N)
in_root sh -c 'apt-get -qq update && DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends make' >/dev/null 2>&1
setsid chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DISPLAY="$tcp_display" \
  sh -c 'cd /src/zorrimo && exec make run' >"$work/make-run.log" 2>&1 &
game_pid=$!
until DISPLAY=$tcp_display xdotool search --onlyvisible --classname . >/dev/null 2>&1; do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    tail -20 "$work/make-run.log"
    echo "make run ended before the game was on screen" >&2
    exit 1
  fi
  sleep 0.2
done
end=$(date +%s.%N)
# make itself, and the apt-get, cmake and compilers it waited for
cpu=$(awk '{ printf "%.0f", ($14 + $15 + $16 + $17) / 100 }' /proc/"$game_pid"/stat)
run_packages=$(packages)
echo "make run: $((run_packages - base)) packages (make included), $(downloaded_mb) MB downloaded;" \
  "the game on screen $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }') s after the first apt-get;" \
  "make run used $cpu s CPU (user + sys) until then"
echo "  load then $(cut -d' ' -f1-3 /proc/loadavg)"
kill -- -"$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

clear_downloads
if grep -q -- --test "$root/src/zorrimo/scripts/install-deps"; then
  in_root sh -c 'cd /src/zorrimo && scripts/install-deps --test' >/dev/null 2>&1
  echo "scripts/install-deps --test (make test): $(($(packages) - run_packages)) more packages," \
    "$(downloaded_mb) MB more downloaded; $(($(packages) - base)) packages in all"
else
  echo "scripts/install-deps has no --test: make run installed the test packages too"
fi
