#!/usr/bin/env bash
# Takes away what the install test put on the machine, also when it was stopped halfway: the player's
# session, the package and the player it made. The test notes them in MARKER before it makes them;
# without the note there is nothing of the test's to remove, and nothing is touched.
#   remove_leftovers.sh MARKER
set -uo pipefail
marker=$1
[ -f "$marker" ] || exit 0
session=$(sed -n 's/^session //p' "$marker")
[ -z "$session" ] || kill -KILL -- "-$session" 2>/dev/null
state=$(dpkg-query -W -f='${db:Status-Status}' zorrimo 2>/dev/null)
if [ -n "$state" ] && [ "$state" != not-installed ]; then
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 purge -y -qq zorrimo >/dev/null ||
    echo "remove_leftovers: could not purge zorrimo" >&2
fi
player=$(sed -n 's/^player //p' "$marker")
if [ -n "$player" ] && id "$player" >/dev/null 2>&1; then
  userdel --remove "$player" 2>/dev/null || echo "remove_leftovers: could not remove the player $player" >&2
fi
rm -f "$marker"
