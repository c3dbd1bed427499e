#!/usr/bin/env bash
# Builds the Debian package with CPack from the build folder and checks the
# files it installs and the packages it depends on, and that the desktop, with
# the package's files, knows a lesson file's type and opens it in Orbelune.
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
./usr/share/man/en/man1/orbelune.1.gz
./usr/share/man/man1/orbelune.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/mime/packages/orbelune.xml
./usr/share/orbelune/lecons/Le zodiaque il y a 2000 ans.orbelune
./usr/share/orbelune/lecons/Les solstices à Paris et à La Réunion.orbelune
./usr/share/orbelune/lecons/Vénus à sa plus grande élongation.orbelune
./usr/share/orbelune/lessons/The solstices in Paris and on Réunion.orbelune
./usr/share/orbelune/lessons/The zodiac 2000 years ago.orbelune
./usr/share/orbelune/lessons/Venus at its greatest elongation.orbelune
./usr/share/orbelune/translations/orbelune_en.qm"
for size in 16 32 48 64 128 256; do
  expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/apps/orbelune.png"
  expected+=$'\n'"./usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-orbelune-lecon.png"
done
# the evening sky and the next eclipse of the Moon carry dates that follow the
# build's in their names
# (the listing is read whole first: a reader that stops at its first match
# would end dpkg-deb with a broken pipe, which pipefail counts as a failure)
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' <<<"$listing" \
  | grep -v -e '^./usr/share/orbelune/lecons/Le ciel du soir du .*\.orbelune$' \
           -e '^./usr/share/orbelune/lessons/The evening sky of .*\.orbelune$' \
           -e "^./usr/share/orbelune/lecons/L'éclipse de Lune du .*\.orbelune$" \
           -e '^./usr/share/orbelune/lessons/The lunar eclipse of .*\.orbelune$' | sort)
grep -q "/usr/share/orbelune/lecons/L'éclipse de Lune du .*\.orbelune" <<<"$listing" || fail "no eclipse of the Moon"
grep -q "/usr/share/orbelune/lessons/The lunar eclipse of .*\.orbelune" <<<"$listing" || fail "no English lunar eclipse"
grep -q "/usr/share/orbelune/lecons/Le ciel du soir du .*\.orbelune" <<<"$listing" || fail "no evening sky"
grep -q "/usr/share/orbelune/lessons/The evening sky of .*\.orbelune" <<<"$listing" || fail "no English evening sky"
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
# and speaks English from its installed catalogue
usage=$(env -u LANGUAGE -u LC_ALL LANG=en_GB.UTF-8 "$root/usr/bin/orbelune" --help)
usage=${usage%%$'\n'*}
[ "$usage" = "Usage: orbelune [options] [LESSON.orbelune]" ] || fail "in English, --help says \"$usage\""

# The manual pages, French and English: each is the one `man` finds for its
# language, is written in it, renders with no complaint from groff, and tells
# how --langue and the user's languages choose the language.
man=(env MANPATH="$root/usr/share/man" MANROFFSEQ='' MANWIDTH=80 LC_ALL=C.UTF-8 man)
for lang in fr en; do
  case $lang in
    fr) where=man1 heading='CODE DE RETOUR' ;;
    en) where=en/man1 heading='EXIT STATUS' ;;
  esac
  page=$("${man[@]}" -L "$lang" -w orbelune) || fail "man -L $lang finds no page"
  [ "$page" = "$root/usr/share/man/$where/orbelune.1.gz" ] || fail "man -L $lang finds $page"
  warnings=$("${man[@]}" --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
  [ -z "$warnings" ] || { echo "$warnings"; fail "groff complains about $page"; }
  text=$("${man[@]}" -E UTF-8 -l "$page" 2>/dev/null)
  grep -qx "$heading" <<<"$text" || fail "the $lang page has no \"$heading\""
  grep -q -- '--langue fr|en' <<<"$text" || fail "the $lang page has no --langue"
  grep -q 'LANGUAGE, LC_ALL, LC_MESSAGES, LANG' <<<"$text" || fail "the $lang page names no user's languages"
done

# Free software under the GPL, version 3 or later: said in Debian's machine-readable
# copyright file and in the AppStream description.
copyright=$root/usr/share/doc/orbelune/copyright
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file names no GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo names no project licence"

# A lesson's type and the program that opens it, as the desktop finds them
# once the package's files are in place (here its unpacked root, before the
# system's own folders), as GNOME's file manager asks: a double click opens
# it in Orbelune.
lesson="$root/usr/share/orbelune/lecons/Le zodiaque il y a 2000 ans.orbelune"
"$root/usr/bin/orbelune" --help >/dev/null
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the package's type"
update-desktop-database "$root/usr/share/applications" || fail "update-desktop-database refuses the desktop entry"
scratch_home=$(mktemp -d)
type=$(env XDG_CURRENT_DESKTOP=GNOME DESKTOP_SESSION=gnome HOME="$scratch_home" XDG_DATA_HOME="$scratch_home/.local/share" \
  XDG_DATA_DIRS="$root/usr/share:/usr/share" xdg-mime query filetype "$lesson") || fail "xdg-mime query filetype"
[ "$type" = "application/x-orbelune-lecon" ] || fail "a lesson's type is \"$type\""
opener=$(env XDG_CURRENT_DESKTOP=GNOME DESKTOP_SESSION=gnome HOME="$scratch_home" XDG_DATA_HOME="$scratch_home/.local/share" \
  XDG_DATA_DIRS="$root/usr/share:/usr/share" xdg-mime query default application/x-orbelune-lecon) \
  || fail "xdg-mime query default"
[ "$opener" = "orbelune.desktop" ] || fail "a lesson opens with \"$opener\""
echo "a lesson is $type and opens with $opener"
# In a plain session (a window manager alone, no desktop named), xdg-open asks
# the shared MIME database through the reader the package recommends, not
# `file`, which takes a lesson for JSON.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
echo "$recommends" | grep -qE "(^|, )libfile-mimeinfo-perl( |,|$)" \
  || fail "the package does not pull libfile-mimeinfo-perl: a double click on a lesson fails in a plain session"
command -v mimetype >/dev/null || fail "libfile-mimeinfo-perl is not installed here (scripts/deps test installs it)"
type=$(env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID DESKTOP_SESSION=openbox \
  HOME="$scratch_home" XDG_DATA_HOME="$scratch_home/.local/share" XDG_DATA_DIRS="$root/usr/share:/usr/share" \
  xdg-mime query filetype "$lesson") || fail "xdg-mime query filetype, in a plain session"
[ "$type" = "application/x-orbelune-lecon" ] || fail "in a plain session, a lesson's type is \"$type\""
rm -rf "$scratch_home"
grep -qx 'MimeType=application/x-orbelune-lecon;' "$root/usr/share/applications/orbelune.desktop" || fail "no MimeType="
grep -q '^Exec=orbelune %f$' "$root/usr/share/applications/orbelune.desktop" || fail "the entry does not pass the file"
grep -q '<mediatype>application/x-orbelune-lecon</mediatype>' "$root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not provide the lessons' type"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation fonts-comic-neue; do
  echo "$depends" | grep -qE "(^|, )$p( |,|$)" || fail "no dependency on $p"
done
echo "1 passed, 0 failed"
