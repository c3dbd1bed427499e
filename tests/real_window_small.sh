#!/usr/bin/env bash
# --fenetre on a screen smaller than 1024 x 768, or whose panel leaves less: the
# window, title bar and borders included, lies inside the screen's available
# area, its inside is 4:3 and fills that area, and everything can be reached:
# the menu's "Révolutions", the dialog's "Ok", then the stage's "Fin", which ends
# the program. The screenshots stay in the current folder.
#   real_window_small.sh ORBELUNE WIDTH HEIGHT PANEL WM
# PANEL: the height of a panel along the bottom of the screen, 0 for none;
# WM: openbox, or none for a bare X server (the panel then only sets the work area).
set -euo pipefail
exe=$1 width=$2 height=$3 panel=$4 wm=$5
shots=$PWD/real_window_fenetre_${width}x${height}_${panel}_${wm}
source "$(dirname "$0")/real_window_lib.sh"

# x y w h of a window, from its id
# the id of the visible window whose name matches, waiting up to 20 s (a busy
# machine starts the program slowly); said on standard error, since the id is
# read from standard output
window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "FAIL: no window called $1" >&2
  exit 1
}
# x y w h of a window with the window manager's frame
framed() { geometry "$(frame_of "$1")"; }
inside() { # x y w h of the area, then x y w h of what must lie in it
  [ "$5" -ge "$1" ] && [ "$6" -ge "$2" ] && [ $(($5 + $7)) -le $(($1 + $3)) ] && [ $(($6 + $8)) -le $(($2 + $4)) ]
}

# (started again if it has not taken the screen: now and then, on a busy
# machine, it does not reach the X server)
if [ "$wm" = openbox ]; then
  managed=no
  for _ in 1 2 3; do
    openbox --sm-disable 2>/dev/null &
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { managed=yes; break; }
      sleep 0.1
    done
    [ $managed = yes ] && break
  done
  [ $managed = yes ] || fail "openbox did not take the screen"
fi
area=(0 0 "$width" $((height - panel)))
if [ "$panel" -gt 0 ]; then
  # A panel along the bottom: a window that reserves that band of the screen.
  # (started again if it does not show: now and then it does not, on a busy machine)
  bar=
  for _ in 1 2 3; do
    xmessage -geometry "${width}x${panel}+0+$((height - panel))" panneau 2>/dev/null &
    panelApp=$!
    for _ in $(seq 50); do
      bar=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -1) && [ -n "$bar" ] && break
      sleep 0.1
    done
    [ -n "$bar" ] && break
    kill "$panelApp" 2>/dev/null || true
  done
  [ -n "$bar" ] || fail "the panel did not show"
  xprop -id "$bar" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 0, $panel"
  xprop -id "$bar" -f _NET_WM_STRUT_PARTIAL 32c \
    -set _NET_WM_STRUT_PARTIAL "0, 0, 0, $panel, 0, 0, 0, 0, 0, 0, 0, $((width - 1))"
  # Without a window manager, nobody turns the struts into the work area: set it as one would.
  [ "$wm" = openbox ] || xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "${area[*]}"
  for _ in $(seq 50); do
    [ "$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)" = "${area[*]}" ] && break
    sleep 0.1
  done
fi

"$exe" --fenetre &
app=$!
stage=$(window '^Orbelune$')
# the window manager frames it, and the program fits the frame in: up to 10 s
for _ in $(seq 100); do
  sleep 0.1
  read -r x y w h < <(geometry "$stage")
  read -r fx fy fw fh < <(framed "$stage")
  [ $((w * 3)) -eq $((h * 4)) ] && inside "${area[@]}" "$fx" "$fy" "$fw" "$fh" && break
done
echo "window inside: $x,$y ${w}x$h; with its frame: $fx,$fy ${fw}x$fh; work area: ${area[*]}"
[ $((w * 3)) -eq $((h * 4)) ] || fail "the window's inside is ${w}x$h, not 4:3"
inside "${area[@]}" "$fx" "$fy" "$fw" "$fh" || fail "the window sticks out of the work area"
[ "$fw" -ge $((area[2] - 8)) ] || [ "$fh" -ge $((area[3] - 8)) ] || fail "the window does not fill the work area"

menu=$(window '^Sommaire$')
read -r mx my mw mh < <(geometry "$menu")
inside "$x" "$y" "$w" "$h" "$mx" "$my" "$mw" "$mh" || fail "the menu is not inside the window"
shoot
cp "$tmp/shot.png" "${shots}_menu.png"

# "Révolutions", the menu's first square button; then "Les 4 planètes telluriques" and "Ok".
xdotool mousemove $((mx + menu_x)) $((my + $(menu_y revolutions))) click 1
dialog=$(window '^Choix des plan')
read -r dx dy dw dh < <(geometry "$dialog")
inside "${area[@]}" "$dx" "$dy" "$dw" "$dh" || fail "the dialog is not inside the work area"
xdotool mousemove $((dx + 40)) $((dy + 76)) click 1
sleep 0.2
xdotool mousemove $((dx + 244)) $((dy + 316)) click 1
# the stage's buttons take clicks once the dialog has gone
for _ in $(seq 300); do xdotool search --onlyvisible --name '^Choix des plan' >/dev/null 2>&1 || break; sleep 0.1; done
sleep 1
shoot
cp "$tmp/shot.png" "${shots}_revolutions.png"
# the stage's "Fin", 16 px from the stage's right edge
xdotool mousemove $((x + w - 16 - 28)) $((y + 24)) click 1
endsWithStatus0
echo "1 passed, 0 failed"
