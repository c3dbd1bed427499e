#!/usr/bin/env bash
# Starts the real orbelune on a virtual X screen of the given size, sees the
# splash and then the menu, presses the menu's "Fin" and checks that the program
# ends at once with status 0. The screenshots stay in the current folder.
#   real_window.sh ORBELUNE WIDTH HEIGHT
set -euo pipefail
exe=$1 width=$2 height=$3
shots=$PWD/real_window_${width}x${height}
source "$(dirname "$0")/real_window_lib.sh"

pixel() { # colour of one screen pixel as "r,g,b"
  import -window root "$tmp/shot.png"
  convert "$tmp/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}

"$exe" &
app=$!
start=$(date +%s%N)

# The splash: the title's light-blue letters in the middle of the screen.
cx=$((width / 2)) cy=$((height / 2))
splash=no
for _ in $(seq 200); do # the splash stays 2 s once shown; a busy machine may be slow to show it
  sleep 0.1
  # a band across the title only, so that each look is quick: the title stays 2 s
  import -window root -crop "600x120+$((cx - 300))+$((cy - 170))" +repage "$tmp/shot.png"
  # the brightest blue in it, and its mean red
  blue=$(convert "$tmp/shot.png" -channel B -separate -format '%[fx:int(255*maxima)]' info:)
  red=$(convert "$tmp/shot.png" -channel R -separate -format '%[fx:int(255*mean)]' info:)
  if [ "$blue" -gt 200 ] && [ "$red" -lt 120 ]; then splash=yes; break; fi
done
cp "$tmp/shot.png" "${shots}_splash.png"
[ $splash = yes ] || fail "no splash picture on the screen"

# The menu: its pale yellow box in the middle of the screen, about 2 s after start.
menu=no
for _ in $(seq 60); do
  [ "$(pixel $cx $((cy - 100)))" = "255,255,192" ] && { menu=yes; break; }
  sleep 0.1
done
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
cp "$tmp/shot.png" "${shots}_menu.png"
[ $menu = yes ] || fail "the menu did not open"
echo "menu seen ${elapsed} ms after start"
[ "$elapsed" -ge 1500 ] || fail "the menu opened before the splash's 2 s"

# "Fin": the fifth square button, 24 px from the menu's left and 184 px from its top.
read -r left top < <(menu_place "$width" "$height")
xdotool mousemove $((left + menu_x)) $((top + $(menu_y fin))) click 1
endsWithStatus0
echo "1 passed, 0 failed"
