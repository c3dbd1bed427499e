# What the Windows checks share, sourced: a scratch folder `tmp` and a Wine of
# its own there (WINEPREFIX), copied from the one kept in build-windows/wine
# (made once, with no link to the user's own folders, so that nothing leaves
# the scratch folder); `wine` runs a Windows program; `winpath` gives a file's
# Windows name. On exit: the programs of that Wine, then the folder.
windows_build=${windows_build:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-windows}
wine64=/usr/lib/wine/wine64
# file names in UTF-8 between Linux and Windows
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 LC_ALL=C.UTF-8
tmp=$(mktemp -d)
wine_cleanup() {
  WINEPREFIX=$tmp/wine wineserver -k 2>/dev/null || true
  rm -rf "$tmp"
}
trap wine_cleanup EXIT

kept=$windows_build/wine
if [ ! -f "$kept/.ready" ]; then
  rm -rf "$kept"
  mkdir -p "$kept.home"
  HOME=$kept.home WINEPREFIX=$kept $wine64 wineboot --init >/dev/null 2>&1
  WINEPREFIX=$kept wineserver -w
  # the user's Documents, Pictures... as folders of the prefix's own
  for link in "$kept/drive_c/users/$(id -un)"/*; do
    [ -L "$link" ] && rm "$link" && mkdir "$link"
  done
  rm -rf "$kept.home"
  touch "$kept/.ready"
fi
cp -a "$kept" "$tmp/wine"
export WINEPREFIX=$tmp/wine HOME=$tmp
wine() { "$wine64" "$@"; }
winpath() { "$wine64" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
# the Windows user's folder, on the Linux side
user_folder() { echo "$WINEPREFIX/drive_c/users/$(id -un)"; }
fail() { echo "FAIL: $*"; exit 1; }
