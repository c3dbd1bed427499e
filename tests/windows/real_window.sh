#!/usr/bin/env bash
# The portable Orbelune, unpacked as from a USB key, in a real window under
# Wine on a virtual X screen: the title, then the menu; "Révolutions" entered
# with the four inner planets; the picture saved (Ctrl+S, Enter) whole in the
# Windows user's Pictures folder; "Fin" ends with status 0. Then a lesson given
# on the command line opens after the title instead of the menu, and "Fin" on
# its stage ends with status 0; so does each MODE_LESSON (a mode's example
# lesson), each stage shot. The screenshots stay in the current folder.
#   real_window.sh PORTABLE_ZIP LESSON [MODE_LESSON...]
set -euo pipefail
zip=$1 lesson=$2 width=1024 height=768
modeLessons=("${@:3}")
shots=$PWD/windows_real_window
source "$(dirname "$0")/wine_lib.sh"
tmp_wine=$tmp
source "$(dirname "$0")/../real_window_lib.sh"
trap 'cleanup; WINEPREFIX=$tmp_wine/wine wineserver -k 2>/dev/null || true; rm -rf "$tmp_wine"' EXIT
passed=0

mkdir "$tmp_wine/usb"
unzip -q "$zip" -d "$tmp_wine/usb"
exe=$(ls "$tmp_wine"/usb/*/orbelune.exe)

visible() { # the window of that caption, waiting up to a minute (or $2 tenths of a second)
  local id
  for _ in $(seq "${2:-600}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
click_in() { # window x y: a click at a place of the window's inside, in pixels
  local x y
  read -r x y _ _ < <(geometry "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# ---- the title, the menu, a mode, a picture, "Fin"
wine "$exe" --langue fr &
app=$!
stage=$(visible Orbelune) || fail "no window \"Orbelune\""
menu=$(visible Sommaire) || fail "the menu did not open"
sleep 1
stage=$(visible Orbelune) # the stage, now that the title has gone
shoot
cp "$tmp/shot.png" "${shots}_menu.png"
[ "$(pixel $((width / 2)) $((height / 2 - 100)))" = "255,255,192" ] || fail "no pale yellow menu in the middle of the screen"
passed=$((passed + 1))

click_in "$menu" 36 36 # "Révolutions"
fp=$(visible "Choix des planètes") || fail "\"Révolutions\" did not open \"Choix des planètes\""
click_in "$fp" 40 76   # "Les 4 planètes telluriques"
click_in "$fp" 244 316 # "Ok"
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Choix des planètes\$" >/dev/null 2>&1 || break; sleep 0.1; done
sleep 1
shoot
cp "$tmp/shot.png" "${shots}_revolutions.png"
# the Sun, yellow, on the stage's middle line, right of its centre where
# "Révolutions" puts it
sun=""
for x in $(seq $((width / 2)) 4 $((width * 3 / 4))); do
  IFS=, read -r r g b <<<"$(pixel $x $((height / 2)))"
  if [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 120 ]; then sun=$x; break; fi
done
[ -n "$sun" ] || fail "no Sun on the stage's middle line"
passed=$((passed + 1))

pictures=$(user_folder)/Pictures
for _ in 1 2 3 4; do
  xdotool key ctrl+s
  save=$(visible "Enregistrer l'image" 50) && break
done
[ -n "${save:-}" ] || fail "Ctrl+S did not open \"Enregistrer l'image\""
sleep 1
xdotool key Return
for _ in $(seq 300); do ls "$pictures"/*.png >/dev/null 2>&1 && break; sleep 0.1; done
saved=$(ls "$pictures"/*.png 2>/dev/null | head -1)
[ -n "$saved" ] || fail "no picture in the Windows Pictures folder: $(ls -A "$pictures")"
sleep 1
identify "$saved" >/dev/null || fail "the picture saved is not whole"
ls -A "$pictures" | grep -q '^\.orbelune-' && fail "a temporary file was left beside the picture"
echo "picture saved: $(basename "$saved") ($(identify -format '%wx%h' "$saved"))"
passed=$((passed + 1))

# "Fin", top right of the stage
for _ in $(seq 50); do xdotool search --onlyvisible --name "^Enregistrer l'image\$" >/dev/null 2>&1 || break; sleep 0.1; done
click_in "$stage" $((width - 60)) 30
endsWithStatus0
passed=$((passed + 1))

# A lesson given on the command line opens after the title instead of the
# menu; its stage is shot into FILE, and "Fin" on it ends with status 0.
#   lessonOnStage LESSON FILE
lessonOnStage() {
  wine "$exe" --langue fr "$(winpath "$1")" &
  app=$!
  stage=$(visible Orbelune) || fail "no window \"Orbelune\" with the lesson $(basename "$1")"
  for _ in $(seq 600); do # the title stays 2 s; the stage's "Fin" comes after it
    shoot
    [ "$(pixel 958 12)" != "0,0,0" ] && break
    sleep 0.1
  done
  [ "$(pixel 958 12)" != "0,0,0" ] || fail "no stage after the title with $(basename "$1")"
  sleep 1
  stage=$(visible Orbelune)
  shoot
  cp "$tmp/shot.png" "$2"
  [ -z "$(xdotool search --onlyvisible --name '^Sommaire$' 2>/dev/null)" ] ||
    fail "the menu opened instead of the lesson $(basename "$1")"
  click_in "$stage" $((width - 60)) 30
  endsWithStatus0
}

# ---- a lesson on the command line, its name with an accent and a space
cp "$lesson" "$tmp/Leçon du jour.orbelune"
lessonOnStage "$tmp/Leçon du jour.orbelune" "${shots}_lesson.png"
passed=$((passed + 2))

# ---- every mode, each on the stage from its example lesson
for each in "${modeLessons[@]}"; do
  lessonOnStage "$each" "${shots}_mode_$(basename "$each" .orbelune).png"
  passed=$((passed + 2))
done
echo "$passed passed, 0 failed"
