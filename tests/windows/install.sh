#!/usr/bin/env bash
# The installer under Wine, silent (/S), for the user alone (/CurrentUser: no
# administrator's rights) and for every user (/AllUsers): the program, its
# Start menu entry and the .orbelune file type are there, in the user's
# classes or the machine's, and the uninstaller takes them all away again.
#   install.sh INSTALLER
set -euo pipefail
installer=$1
source "$(dirname "$0")/wine_lib.sh"
passed=0

key_value() { # KEY: its default value, or nothing when the key is missing
  wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk '/REG_SZ/ {sub(/.*REG_SZ[ \t]+/, ""); print}'
}

for mode in CurrentUser AllUsers; do
  if [ $mode = CurrentUser ]; then hive=HKCU; else hive=HKLM; fi
  wine "$installer" /S /$mode
  wineserver -w
  [ "$(key_value "$hive\\Software\\Classes\\.orbelune")" = Orbelune.Lecon ] \
    || fail "/$mode: .orbelune is not registered in $hive"
  open=$(key_value "$hive\\Software\\Classes\\Orbelune.Lecon\\shell\\open\\command")
  [[ "$open" == *'orbelune.exe" "%1"' ]] || fail "/$mode: the lessons open with: $open"
  exe=$(echo "$open" | sed 's/^"\([^"]*\)".*/\1/')
  unix_exe=$(wine winepath -u "$exe" 2>/dev/null | tr -d '\r')
  [ -f "$unix_exe" ] || fail "/$mode: no program at $exe"
  ls "$(dirname "$unix_exe")"/lecons/*.orbelune >/dev/null || fail "/$mode: no lessons beside the program"
  [ -f "$(dirname "$unix_exe")/translations/orbelune_en.qm" ] || fail "/$mode: no English catalogue"
  links=$(find "$WINEPREFIX/drive_c" -name 'Orbelune.lnk' | wc -l)
  [ "$links" -ge 1 ] || fail "/$mode: no Start menu entry"
  echo "/$mode: installed in $exe"
  passed=$((passed + 1))

  wine "$(dirname "$unix_exe")/uninstall.exe" /S /$mode
  wineserver -w
  for _ in $(seq 100); do [ -e "$unix_exe" ] || break; sleep 0.2; done
  [ -z "$(key_value "$hive\\Software\\Classes\\.orbelune")" ] || fail "/$mode: .orbelune still registered"
  [ -z "$(key_value "$hive\\Software\\Classes\\Orbelune.Lecon\\shell\\open\\command")" ] \
    || fail "/$mode: the lessons' type still registered"
  [ ! -e "$(dirname "$unix_exe")" ] || fail "/$mode: left behind: $(cd "$(dirname "$unix_exe")" && find . | head)"
  [ "$(find "$WINEPREFIX/drive_c" -name 'Orbelune.lnk' | wc -l)" -eq 0 ] || fail "/$mode: Start menu entry left"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
