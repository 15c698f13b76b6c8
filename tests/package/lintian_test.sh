#!/usr/bin/env bash
# Lintian's judgement of the source package and the game's package, as their .changes lists them:
# no error and no warning. The informational and pedantic tags are shown too (docs/packaging.md
# says why each stays).
#   lintian_test.sh PACKAGE_FOLDER
set -euo pipefail
changes=$(ls "$1"/zorrimo_*.changes)
lintian --display-info --pedantic --fail-on error,warning "$changes"
echo "lintian: no errors or warnings in $(basename "$changes") and the packages it lists"
