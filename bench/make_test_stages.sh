#!/usr/bin/env bash
# How long `make test` takes from a clean clone, stage by stage, with the packages present and
# without ccache (CI and a newcomer start with an empty cache). Each stage prints its wall time and
# its CPU time (user + sys, all its processes), and the load of the machine before and after it:
# on a shared machine the wall time moves with the load, the CPU time much less. CTEST_ARGS are
# passed to the ctest of build/ (e.g. -LE package on a machine that must not install the package).
#   bench/make_test_stages.sh [REF]     (REF: a commit of this repository, HEAD by default)
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/zorrimo-make-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
git clone --quiet "$repo" "$work/zorrimo"
cd "$work/zorrimo"
git checkout --quiet --detach "${1:-HEAD}"
export CCACHE_DISABLE=1
jobs=$(nproc)

stage() {
  local name=$1 start end cpu_before cpu_after
  shift
  local load_before
  load_before=$(cut -d' ' -f1 /proc/loadavg)
  start=$(date +%s.%N)
  times >"$work/times"
  cpu_before=$(cpu_of_children)
  "$@" >"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log"; echo "$name failed" >&2; exit 1; }
  end=$(date +%s.%N)
  times >"$work/times"
  cpu_after=$(cpu_of_children)
  awk -v n="$name" -v a="$start" -v b="$end" -v c="$cpu_before" -v d="$cpu_after" \
    -v l1="$load_before" -v l2="$(cut -d' ' -f1 /proc/loadavg)" \
    'BEGIN { printf "%-16s %6.0f s wall %6.0f s CPU   load %s -> %s\n", n, b - a, d - c, l1, l2 }'
}
# user + sys of the finished children of this shell, in seconds, from `times` run in the shell itself
cpu_of_children() { awk 'NR == 2 { split($1, u, "m"); split($2, s, "m"); printf "%.2f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$work/times"; }

echo "make test of $(git rev-parse --short HEAD), $jobs cores"
stage build make build
# shellcheck disable=SC2086
stage ctest sh -c "cd build && ctest --output-on-failure -j$((jobs * 2)) ${CTEST_ARGS:-}"
grep -A20 'Label Time Summary' "$work/ctest.log" | sed -n '2,/^$/p' | sed 's/^/    /'
stage test-sanitized make test-sanitized
stage test-fuzz make test-fuzz
