#!/usr/bin/env bash
# Starts the real orbelune on a virtual X screen of the given size, enters
# "Visibilité" from the menu with the mouse, clicks the dialog's "Ok" and looks
# at the stage: the Sun at its place, the Earth's orbit, the γ label right of
# the protractor. Then shows the horizon and ends with "Fin". The screenshots
# stay in the current folder.
#   real_window_visibilite.sh ORBELUNE WIDTH HEIGHT
set -euo pipefail
exe=$1 width=$2 height=$3
shots=$PWD/real_window_visibilite_${width}x${height}
source "$(dirname "$0")/real_window_lib.sh"

count() { # pixels of colour $5 (#rrggbb) in the box $3 x $4 at ($1, $2) of the last shot
  convert "$tmp/shot.png" -crop "$3x$4+$1+$2" +repage txt:- | grep -ci "$5" || true
}

"$exe" &
app=$!

# The menu, pale yellow in the middle of the screen, about 2 s after start.
cx=$((width / 2)) cy=$((height / 2))
waitfor $cx $((cy - 100)) "255,255,192" || fail "the menu did not open"
# "Visibilité": the second square button, 36 px from the menu's left and 76 px from its top.
read -r left top < <(menu_place "$width" "$height")
xdotool mousemove $((left + menu_x)) $((top + $(menu_y visibilite))) click 1

# The dialog, 6765 x 6630 twips (451 x 442 px) centred on the stage; "Ok" 40 px
# from its left and 412 px from its top.
dleft=$(( ((width * 15 - 6765) / 2 + 7) / 15 )) dtop=$(( ((height * 15 - 6630) / 2 + 7) / 15 ))
waitfor $((dleft + 440)) $((dtop + 430)) "255,255,192" || fail "the dialog did not open"
cp "$tmp/shot.png" "${shots}_dialog.png"
xdotool mousemove $((dleft + 40)) $((dtop + 412)) click 1

# The stage of 1 janvier 2000: the Sun at (W - 0.52 H, H / 2), the Earth's orbit of
# radius H / 3.9 in dark red, γ right of the protractor at H / 2.2 + 4 px.
sx=$(( width - height * 52 / 100 )) sy=$((height / 2))
r=$(( height * 10 / 39 ))
stage=no
for _ in $(seq 300); do
  sleep 0.1
  shoot
  [ "$(count $((sx - 2)) $((sy + r - 3)) 5 7 '#800000')" -gt 0 ] && { stage=yes; break; }
done
cp "$tmp/shot.png" "${shots}_stage.png"
[ $stage = yes ] || fail "no Earth's orbit below the Sun"
sun=$(pixel $sx $sy)
[ "${sun%%,*}" -gt 200 ] || fail "no Sun at ($sx, $sy): $sun"
gx=$(( sx + height * 10 / 22 + 4 ))
[ "$(count "$gx" $((sy - 16)) 17 33 '#FFFFFF')" -gt 5 ] || fail "no γ at ($gx, $sy)"
[ "$(count $((gx - 60)) $((sy - 16)) 40 33 '#FFFFFF')" -eq 0 ] || fail "white left of the γ label"

# "Visibilité" on the stage (the third button of the top row) shows the horizon and
# the sight lines in teal.
xdotool mousemove 213 24 click 1
seen=no
for _ in $(seq 300); do
  sleep 0.1
  shoot
  [ "$(count 0 0 "$width" "$height" '#008080')" -gt 50 ] && { seen=yes; break; }
done
cp "$tmp/shot.png" "${shots}_horizon.png"
[ $seen = yes ] || fail "no sight lines after \"Visibilité\""

# "Fin", at the top right, ends the program with status 0.
xdotool mousemove $((width - 16 - 28)) 24 click 1
endsWithStatus0
echo "1 passed, 0 failed"
