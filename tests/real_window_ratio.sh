#!/usr/bin/env bash
# Starts the real orbelune on a virtual X screen of WIDTH x HEIGHT device pixels
# at a device pixel ratio (QT_SCALE_FACTOR), and looks at the stage drawn at the
# device's own pixels: "Révolutions" with the nine planets, where the outermost
# orbit must be rasterised at device resolution (a drawing made at logical pixels
# and doubled is made of 2 x 2 blocks of one colour, aligned on even device
# pixels), and "Go !" must stand at its twip place / 15 x the ratio. Then
# "Visibilité", "Positions particulières" and "Zodiaque" open from the menu
# (whose places the program says: menu_places.sh) and close with "Sommaire", and
# "Fin" ends the program. The screenshots stay in the current folder.
#   real_window_ratio.sh ORBELUNE WIDTH HEIGHT RATIO
set -euo pipefail
exe=$1 width=$2 height=$3 ratio=$4
shots=$PWD/real_window_ratio_${ratio}
source "$(dirname "$0")/real_window_lib.sh"

# The screen is large: it is read raw, and a pixel straight from the file.
shoot() { import -window root -depth 8 "rgb:$tmp/shot.rgb"; }
pixel() { od -An -tu1 -j $(( ($2 * width + $1) * 3 )) -N3 "$tmp/shot.rgb" | awk '{ printf "%d,%d,%d", $1, $2, $3 }'; }
png() { convert -size "${width}x${height}" -depth 8 "rgb:$tmp/shot.rgb" "$1"; }
# true if the last shot is pale yellow at (x, y): a button's back, shaded by the style
yellowAt() { pixel "$1" "$2" | awk -F, '{ exit !($1 > 230 && $2 > 230 && $3 < $1 - 15) }'; }
brightAt() { pixel "$1" "$2" | awk -F, '{ exit !($1 > 200) }'; }
blackAt() { [ "$(pixel "$1" "$2")" = "0,0,0" ]; }
# waits until `test` holds for the screen
until_() { for _ in $(seq 150); do shoot; "$@" && return 0; sleep 0.2; done; return 1; }

# a logical length or place, in device pixels
d() { awk -v v="$1" -v r="$ratio" 'BEGIN { printf "%d", v * r }'; }
click() { xdotool mousemove "$(d "$1")" "$(d "$2")" click 1; }
# the stage and the dialogs in logical pixels
lw=$(awk -v v="$width" -v r="$ratio" 'BEGIN { printf "%d", v / r }')
lh=$(awk -v v="$height" -v r="$ratio" 'BEGIN { printf "%d", v / r }')
# a dialog of w x h twips, centred on the stage: its logical left and top
dialog() {
  dleft=$(( ((lw * 15 - $1) / 2 + 7) / 15 )) dtop=$(( ((lh * 15 - $2) / 2 + 7) / 15 ))
}
# the menu in the middle of the stage (menu_places.sh)
read -r mleft mtop < <(menu_place "$lw" "$lh")
menu() { until_ yellowAt "$(d $((lw / 2)))" "$(d $((lh / 2 - 100)))" || fail "$1: no menu"; }
choose() { click $((mleft + menu_x)) $((mtop + $(menu_y "$1"))); }
# "Sommaire", the stage's first button, at 120, 120 twips
backToMenu() { click 20 20; menu "back from $1"; }

QT_SCALE_FACTOR=$ratio "$exe" &
app=$!
menu "start"

# "Révolutions", "Les 8 planètes et Pluton", "Ok"
choose revolutions
dialog 4290 5235
until_ yellowAt "$(d $((dleft + 10)))" "$(d $((dtop + 10)))" || fail "no planet dialog"
click $((dleft + 108)) $((dtop + 108))
click $((dleft + 244)) $((dtop + 316))
# "Go !" (pale yellow, 1215 x 615 twips at 60, 1350 twips as the animation lays
# it out: 4, 90 to 85, 131 logical pixels) stands at its place x the ratio
until_ yellowAt "$(d 12)" "$(d 110)" || { png "${shots}_revolutions.png"; fail "no \"Go !\" on the stage"; }
png "${shots}_revolutions.png"
for x in $(( $(d 4) + 3 )) $(( $(d 85) - 4 )); do
  brightAt "$x" "$(d 110)" || fail "\"Go !\" does not reach x = $x"
done
for x in $(( $(d 4) - 3 )) $(( $(d 85) + 3 )); do
  blackAt "$x" "$(d 110)" || fail "\"Go !\" goes beyond x = $x"
done
brightAt "$(d 12)" $(( $(d 90) + 3 )) || fail "\"Go !\" does not reach its top"
blackAt "$(d 12)" $(( $(d 90) - 3 )) || fail "\"Go !\" starts above its top"

# The outermost orbit: the first lit pixel from the left on the Sun's row.
sy=$(d $((lh / 2)))
row=$(convert -size "${width}x${height}" -depth 8 "rgb:$tmp/shot.rgb" -crop "${width}x1+0+$sy" +repage -depth 8 txt:- | awk -F'[,:]' '
  NR > 1 && $0 !~ /#000000/ && !found { print $1; found = 1 }')
[ -n "$row" ] || fail "no orbit on the Sun's row"
# The arc round it, up to 45 degrees above: in its 2 x 2 blocks aligned on even
# device pixels, a good share of the lit pixels lie in blocks not of one colour.
size=$(d 160)
x0=$(( row / 2 * 2 )) y0=$(( (sy - size) / 2 * 2 ))
convert -size "${width}x${height}" -depth 8 "rgb:$tmp/shot.rgb" -crop "${size}x${size}+$x0+$y0" +repage "$tmp/arc.png"
lit=$(convert "$tmp/arc.png" -fill white +opaque black -format '%[fx:int(mean * w * h + 0.5)]' info:)
convert "$tmp/arc.png" -sample 50% -sample 200% "$tmp/blocks.png"
mixed=$(compare -metric AE "$tmp/arc.png" "$tmp/blocks.png" null: 2>&1 || true)
echo "outermost orbit at x = $row: $lit lit pixels, $mixed in blocks not of one colour"
[ "$lit" -gt 100 ] || fail "too few orbit pixels near x = $row"
[ $(( mixed * 8 )) -ge "$lit" ] || fail "the orbit looks enlarged from logical pixels"
backToMenu "Révolutions"

# "Visibilité": "Ok" at 360, 5880 twips in its dialog
choose visibilite
dialog 6765 6630
until_ yellowAt "$(d $((dleft + 440)))" "$(d $((dtop + 430)))" || fail "no position dialog"
click $((dleft + 40)) $((dtop + 412))
# closed once the Sun shows at (W - 0.52 H, H / 2)
sun() { [ "$(pixel "$(d $((lw - lh * 52 / 100)))" "$(d $((lh / 2)))" | cut -d, -f1)" -gt 200 ]; }
until_ sun || fail "no Sun in Visibilité"
png "${shots}_visibilite.png"
backToMenu "Visibilité"

# "Positions particulières": "Ok" at 1680, 1980 twips in its dialog
choose positions
dialog 2970 2955
until_ yellowAt "$(d $((dleft + 4)))" "$(d $((dtop + 4)))" || fail "no planet dialog"
click $((dleft + 140)) $((dtop + 152))
until_ yellowAt "$(d 12)" "$(d 110)" || fail "no \"Go !\" in Positions particulières"
png "${shots}_positions.png"
backToMenu "Positions particulières"

# "Zodiaque": "Ok" at 3120, 1800 twips in its dialog
choose zodiaque
dialog 4680 2625
until_ yellowAt "$(d $((dleft + 10)))" "$(d $((dtop + 30)))" || fail "no date dialog"
click $((dleft + 232)) $((dtop + 140))
until_ sun || fail "no Sun in Zodiaque"
png "${shots}_zodiaque.png"
backToMenu "Zodiaque"

# "Fin" in the menu: its fifth square button
choose fin
endsWithStatus0
echo "1 passed, 0 failed"
