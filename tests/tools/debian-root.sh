# shellcheck shell=bash
# Sourced by the scripts that build and test in a clean Debian root of their own
# (tests/tools/debian-stage, tests/tools/package-roots): making the root from this machine's
# Debian mirror, mounting what programs inside it need, and taking it all down again. Needs root,
# and is meant to run in a mount namespace of the script's own (unshare --mount), so no mount
# outlives it.

# The first URI of the host's apt sources that serves SUITE (deb822 .sources files and one-line lists).
host_mirror() {
    local suite=$1 file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && enabled != "no" && (" " suites " ") ~ (" " suite " ") && uris != "") {
                    split(uris, u, " "); print u[1]; found = 1; exit
                }
                types = ""; suites = ""; uris = ""; enabled = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^#/ { next }
            tolower($1) == "types:" { $1 = ""; types = $0 }
            tolower($1) == "uris:" { $1 = ""; uris = $0 }
            tolower($1) == "suites:" { $1 = ""; suites = $0 }
            tolower($1) == "enabled:" { enabled = tolower($2) }
            END { if (!found) flush() }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -e 's/\[[^]]*\]//' "$file" | awk -v suite="$suite" '$1 == "deb" && $3 == suite { print $2 }'
    done
}
# root_make RELEASE ROOT: a minimal root of RELEASE (bookworm, trixie, forky) from the mirror this
# machine's apt uses for its own release, with its security updates where the mirror serves them,
# no service started by a package's install, and /proc, /sys, /dev and /dev/shm inside.
root_make() {
    local release=$1 root=$2 mirror security script=""
    . /etc/os-release
    mirror=$(host_mirror "$VERSION_CODENAME" | head -n1)
    security=$(host_mirror "$VERSION_CODENAME-security" | head -n1)
    if [ -z "$mirror" ]; then
        echo "no Debian mirror for $VERSION_CODENAME in this machine's apt sources" >&2
        return 1
    fi
    # Debian testing has no security suite, and debootstrap may be older than its name: its script
    # is sid's.
    if [ "$release" = forky ]; then
        security=""
        [ -e "/usr/share/debootstrap/scripts/$release" ] || script=/usr/share/debootstrap/scripts/sid
    fi
    debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
        "$release" "$root" "$mirror" $script
    {
        printf 'Types: deb\nURIs: %s\nSuites: %s' "$mirror" "$release"
        [ "$release" = forky ] || printf ' %s-updates' "$release"
        printf '\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        if [ -n "$security" ]; then
            printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\n' "$security" "$release"
            printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
        fi
    } >"$root/etc/apt/sources.list.d/debian.sources"
    rm -f "$root/etc/apt/sources.list"
    if [ "$release" = forky ]; then
        # The mirror may serve testing's index files past their Valid-Until date; only this root
        # takes them.
        echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99valid-until"
        echo "root_make: apt in the $release root does not check Valid-Until" >&2
    fi
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
    root_mount "$root"
}

# root_mount ROOT: ROOT bound onto itself, so that it is a mount point (unshare --propagation
# inside it fails on a root that is none), then /proc, /sys, /dev, /dev/pts and a tmpfs on
# /dev/shm inside it.
root_mount() {
    local root=$1
    mount --bind "$root" "$root"
    mount --bind /proc "$root/proc"
    mount --bind /sys "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
}

# root_end ROOT: ends what still runs inside ROOT, each process by its pid (first asked, then
# killed), and undoes its mounts, deepest first and ROOT's own last. Fails when a mount is left.
root_end() {
    local root=$1 signal pid left target
    for signal in TERM KILL; do
        left=""
        for pid in $(ls /proc | grep '^[0-9][0-9]*$'); do
            [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] || continue
            kill "-$signal" "$pid" 2>/dev/null && left="$left $pid"
        done
        [ -z "$left" ] && break
        echo "ended with SIG$signal in $root:$left" >&2
        sleep 2
    done
    while read -r target; do
        umount "$target" || umount --lazy "$target"
    done < <(findmnt --list --noheadings --output TARGET | grep -E "^$root(/|\$)" | sort -r)
    if findmnt --list --noheadings --output TARGET | grep -qE "^$root(/|\$)"; then
        echo "mounts are left in $root" >&2
        return 1
    fi
}

# m:ss of a number of seconds, or of the sum of two.
minutes() { awk -v a="$1" -v b="${2:-0}" 'BEGIN { s = int(a + b + 0.5); printf "%d:%02d", s / 60, s % 60 }'; }

# step NAME COMMAND...: runs a step with its output in $logs/NAME.log and adds its time to the array
# times: the wall clock, and the processor time, which does not grow when other work shares the
# machine. The step runs as $child, for the script's cleanup to end; a failed step ends the script.
step() {
    local name=$1 status=0 wall user system
    shift
    echo "$(basename "$0"): $name"
    (
        TIMEFORMAT='%R %U %S'
        # The command in a subshell of its own: a function that fails under set -e ends that
        # subshell, not the one that times it, so the time still goes into its file.
        { time { ("$@") >"$logs/$name.log" 2>&1; }; } 2>"$logs/$name.time"
    ) &
    child=$!
    wait "$child" || status=$?
    child=""
    read -r wall user system <"$logs/$name.time" || true
    times+=("$(printf '%-10s %6s %6s' "$name" "$(minutes "${wall:-0}")" "$(minutes "${user:-0}" "${system:-0}")")")
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$logs/$name.log" >&2
        echo "$(basename "$0"): $name failed (status $status); its log: $logs/$name.log" >&2
        exit 1
    fi
}
