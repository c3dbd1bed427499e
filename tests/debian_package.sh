#!/usr/bin/env bash
# Builds the Debian package with CPack from the build folder and checks the
# files it installs and the packages it depends on.
#   debian_package.sh BUILD_FOLDER APPSTREAM_ID
set -euo pipefail
build=$1 id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; fail "cpack"; }
debs=("$out"/orbelune_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no orbelune_<version>_<arch>.deb"
deb=${debs[0]}
echo "built $(basename "$deb")"

expected="./usr/bin/orbelune
./usr/share/applications/orbelune.desktop
./usr/share/doc/orbelune/changelog.gz
./usr/share/doc/orbelune/copyright
./usr/share/man/man1/orbelune.1.gz
./usr/share/metainfo/$id.metainfo.xml"
for size in 16 32 48 64 128 256; do
  expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/orbelune.png"
done
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if ! diff <(echo "$expected" | sort) <(echo "$files"); then fail "the package's files differ (< expected, > found)"; fi

# Every icon is a PNG of its own size.
root="$out/root"
dpkg -x "$deb" "$root"
for size in 16 32 48 64 128 256; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/orbelune.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
# The program is installed stripped and runs from there.
file "$root/usr/bin/orbelune" | grep -q ', stripped' || fail "the program is not stripped"
version=$("$root/usr/bin/orbelune" --version) || fail "the installed program does not run"
[ "$version" = "Orbelune $(dpkg-deb -f "$deb" Version)" ] || fail "--version says \"$version\""

# Free software under the GPL, version 3 or later: said in Debian's machine-readable
# copyright file and in the AppStream description.
copyright=$root/usr/share/doc/orbelune/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo names no project licence"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation fonts-comic-neue; do
  echo "$depends" | grep -qE "(^|, )$p( |,|$)" || fail "no dependency on $p"
done
echo "1 passed, 0 failed"
