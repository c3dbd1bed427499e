#!/usr/bin/env bash
# The Windows checks, under Wine, once scripts/windows has built build-windows/:
# the pure rules' tests (CTest, through Wine), the portable program in a real
# window, the installer installed and uninstalled.
#   tests/windows/checks.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$PWD/build-windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
shots=$out/checks
mkdir -p "$shots"
# the Wine the checks copy, made once
( source tests/windows/wine_lib.sh )
(cd "$out" && WINEPREFIX=$out/wine ctest --output-on-failure -j 1)
(cd "$shots" && bash ../../tests/windows/real_window.sh "$out/Orbelune-$version-portable.zip" \
   "$PWD/../../src/zodiaque/zodiaque.orbelune" "$PWD/../../src/"*/*.orbelune)
bash tests/windows/install.sh "$out/Orbelune-$version-installation.exe"
