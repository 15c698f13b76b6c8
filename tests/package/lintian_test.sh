#!/usr/bin/env bash
# Lintian's judgement of the package: no error and no warning. The informational tags are shown too.
#   lintian_test.sh DEB_FOLDER
set -euo pipefail
deb=$(ls "$1"/zorrimo_*.deb)
lintian --display-info --fail-on error,warning "$deb"
echo "lintian: no errors or warnings in $(basename "$deb")"
