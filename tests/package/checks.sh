# shellcheck shell=bash
# Sourced by the package tests: checks that note a failure and go on, so one run tells all that is
# wrong, and the verdict at the end.

failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the test: failed when any check failed, else with the given words of success.
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
  fi
  echo "$*: all checks passed"
}
