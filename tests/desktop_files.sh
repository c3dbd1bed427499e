#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass Debian's validators, with
# no error and no warning (desktop-file-validate's hints are allowed), and both
# speak English to an English-speaking desktop: the entry's name and comment,
# the metainfo's summary and every paragraph and item of its description.
#   desktop_files.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1 metainfo=$2
fail() { echo "FAIL: $*"; exit 1; }
out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out"; fail "desktop-file-validate"; }
echo "$out"
if echo "$out" | grep -qE ': (error|warning):'; then fail "desktop-file-validate complains"; fi
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# The entry: each English key once, not empty, and not the French text left as is.
for key in Name Comment GenericName Keywords; do
  fr=$(grep -E "^$key=" "$desktop" | cut -d= -f2-) || fail "no $key="
  en=$(grep -E "^$key\[en\]=" "$desktop" | cut -d= -f2-) || fail "no $key[en]="
  [ "$(grep -cE "^$key\[en\]=" "$desktop")" -eq 1 ] || fail "$key[en]= more than once"
  [ -n "$en" ] || fail "$key[en]= is empty"
  [ "$key" = Name ] || [ "$en" != "$fr" ] || fail "$key[en]= is the French text"
done

# The metainfo as the desktop's software centre reads it (its catalogue form,
# one description per language): a summary and a description in English,
# paragraph for paragraph and item for item as in French, and a caption in
# English for every screenshot.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
appstreamcli convert --format=xml "$metainfo" "$scratch/catalog.xml" >/dev/null || fail "appstreamcli convert"
catalog=$(cat "$scratch/catalog.xml")
count() { # LANG TAG: how many TAGs the description in LANG ("" for the untranslated one) holds
  local open='<description>'
  [ -n "$1" ] && open="<description xml:lang=\"$1\">"
  awk -v open="$open" -v tag="$2" 'index($0, open) { on = 1 } on { n += gsub(tag, "") } on && /<\/description>/ { on = 0 } END { print n + 0 }' \
    <<<"$catalog"
}
fr_summary=$(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' <<<"$catalog")
en_summary=$(sed -n 's:.*<summary xml\:lang="en">\(.*\)</summary>.*:\1:p' <<<"$catalog")
[ -n "$en_summary" ] || fail "no English summary"
[ "$en_summary" != "$fr_summary" ] || fail "the English summary is the French one"
grep -q '<description xml:lang="en">' <<<"$catalog" || fail "no English description"
for tag in '<p>' '<li>'; do
  fr=$(count "" "$tag") en=$(count en "$tag")
  [ "$fr" -gt 0 ] && [ "$fr" -eq "$en" ] || fail "the description has $fr $tag in French, $en in English"
done
[ "$(grep -c '<caption>' <<<"$catalog")" -eq "$(grep -c '<caption xml:lang="en">' <<<"$catalog")" ] \
  || fail "a screenshot's caption has no English"
echo "2 passed, 0 failed"
