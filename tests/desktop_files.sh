#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass Debian's validators, with
# no error and no warning (desktop-file-validate's hints are allowed).
#   desktop_files.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1 metainfo=$2
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; echo "FAIL: desktop-file-validate"; exit 1; }
echo "$out"
if echo "$out" | grep -qE ': (error|warning):'; then echo "FAIL: desktop-file-validate complains"; exit 1; fi
appstreamcli validate --no-net "$metainfo" || { echo "FAIL: appstreamcli validate"; exit 1; }
echo "2 passed, 0 failed"
