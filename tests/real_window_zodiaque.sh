#!/usr/bin/env bash
# Starts the real orbelune on a virtual X screen of the given size, enters
# "Zodiaque" from the menu with the mouse, presses "Ok" in "Choix de la date"
# (1 janvier, as the dialog first opens) and looks at the stage: the calendar
# ring above the Sun, and the grey line from the Earth through the Sun. Then
# "Fin" ends the program. The screenshots stay in the current folder.
#   real_window_zodiaque.sh ORBELUNE WIDTH HEIGHT
set -euo pipefail
exe=$1 width=$2 height=$3
shots=$PWD/real_window_zodiaque_${width}x${height}
source "$(dirname "$0")/real_window_lib.sh"

# true if the square of side 2r+1 round (x, y) in the last shot holds the colour "r,g,b"
holds() {
  local x=$1 y=$2 r=$3 colour=$4
  # the colours read whole before they are searched: a search that stops at
  # its first match would break convert's pipe, a failure under pipefail
  local colours
  colours=$(convert "$tmp/shot.png" -crop "$((2 * r + 1))x$((2 * r + 1))+$((x - r))+$((y - r))" +repage \
    -unique-colors -depth 8 txt:-)
  grep -q "($colour)" <<<"$colours"
}

"$exe" &
app=$!

# The menu, centred; its line "Zodiaque" (menu_places.sh).
cx=$((width / 2)) cy=$((height / 2))
waitfor $cx $((cy - 100)) "255,255,192" || fail "the menu did not open"
read -r left top < <(menu_place "$width" "$height")
xdotool mousemove $((left + menu_x)) $((top + $(menu_y zodiaque))) click 1

# "Choix de la date", centred on the stage: 312 x 175 pixels, "Ok" near its lower right.
dleft=$(( (width - 312) / 2 )) dtop=$(( (height - 175) / 2 ))
waitfor $((dleft + 10)) $((dtop + 30)) "255,255,192" || fail "the date dialog did not open"
cp "$tmp/shot.png" "${shots}_dialog.png"
xdotool mousemove $((dleft + 232)) $((dtop + 140)) click 1

# The stage: the Sun at (W - 0.52 H, H / 2); the calendar ring of radius H / 4.
read -r sx sy ring lx ly < <(awk -v w="$width" -v h="$height" 'BEGIN {
  sx = w - 0.52 * h; sy = h / 2
  # 1 janvier: the Sun is seen from the Earth at 286 / 365.25 x 360 degrees;
  # a point of the line 150 pixels beyond the Sun, between the orbit and the calendar
  a = 286 / 365.25 * 360 * atan2(0, -1) / 180
  printf "%d %d %d %d %d\n", sx, sy, h / 4, sx + 150 * cos(a), sy - 150 * sin(a) }')
ok=no
for _ in $(seq 300); do
  sleep 0.1
  shoot
  # the dialog gone and the ring drawn
  if holds "$sx" $((sy - ring)) 2 "100,100,100"; then ok=yes; break; fi
done
cp "$tmp/shot.png" "${shots}_stage.png"
[ $ok = yes ] || fail "no calendar ring above the Sun"
holds "$lx" "$ly" 2 "192,192,192" || fail "no grey line from the Earth through the Sun at ($lx, $ly)"
holds "$((sx - ring))" "$sy" 2 "100,100,100" || fail "no calendar ring left of the Sun"

# "Fin", at the stage's top right.
xdotool mousemove $((width - 45)) 24 click 1
endsWithStatus0
echo "1 passed, 0 failed"
