#!/usr/bin/env bash
# The command line on the real program:
#  - --version and --help answer without a display (status 1 when the answer cannot be
#    written), a wrong argument is refused with status 2;
#  - on two screens (two X screens, or two monitors of one X screen), --ecran 3 is refused
#    naming both screens, and --ecran 2 opens the menu on the second screen, whose "Fin"
#    ends the program;
#  - under a window manager, --fenetre is an ordinary decorated window of 1024 x 768 that the
#    window manager moves.
#   real_window_places.sh ORBELUNE
set -euo pipefail
exe=$1
tmp=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/window_geometry.sh"
passed=0

# ---- answers without a display
out=$(env -u DISPLAY "$exe" --version) || fail "--version ended with status $?"
[[ $out == "Orbelune "* ]] || fail "--version said \"$out\""
out=$(env -u DISPLAY "$exe" --help) || fail "--help ended with status $?"
[[ $out == "Utilisation : orbelune [options]"* ]] || fail "--help said \"$out\""
status=0
env -u DISPLAY "$exe" --help >/dev/full 2>"$tmp/err" || status=$?
[ $status -eq 1 ] || fail "--help written nowhere ended with status $status"
grep -q "orbelune : la réponse n'a pas pu être écrite" "$tmp/err" || fail "--help written nowhere said: $(cat "$tmp/err")"
status=0
env -u DISPLAY "$exe" --plein-ecran 2>"$tmp/err" || status=$?
[ $status -eq 2 ] || fail "an unknown option ended with status $status"
grep -q "option inconnue « --plein-ecran »" "$tmp/err" || fail "an unknown option said: $(cat "$tmp/err")"
passed=$((passed + 1))

# Starts Xvfb with the given arguments; sets DISPLAY.
start_x() {
  Xvfb -displayfd 3 "$@" -noreset -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$tmp/display")
  rm -f "$tmp/display"
}
# The colour of one pixel of an X screen ("r,g,b").
pixel() { # screen x y
  import -display "$DISPLAY.$1" -window root "$tmp/shot.png"
  convert "$tmp/shot.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
menu_yellow="255,255,192"
wait_for_pixel() { # screen x y colour
  for _ in $(seq 300); do
    [ "$(pixel "$1" "$2" "$3")" = "$4" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_end() { # pid
  for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && fail "the program did not end after \"Fin\""
  local status=0
  wait "$1" || status=$?
  [ $status -eq 0 ] || fail "the program ended with status $status"
}

# ---- two screens: a projector beside a laptop's 1024 x 768 screen. Screen 2 is
# reached as X screen 1 (SCREEN=1, OFFSET=0) or as the right half of one wide X
# screen with two monitors (SCREEN=0, OFFSET=1024).
second_screen() { # SCREEN OFFSET
  local screen=$1 offset=$2 status=0
  "$exe" --ecran 3 2>"$tmp/err" || status=$?
  [ $status -eq 2 ] || fail "--ecran 3 on two screens ended with status $status"
  grep -q "il n'y a pas d'écran 3" "$tmp/err" && grep -q "  1 : .*1024 × 768" "$tmp/err" \
    && grep -q "  2 : .*1920 × 1080" "$tmp/err" || fail "--ecran 3 said: $(cat "$tmp/err")"

  "$exe" --ecran 2 &
  app=$!
  pids+=($app)
  wait_for_pixel "$screen" $((offset + 960)) 440 "$menu_yellow" || fail "no menu in the middle of the second screen"
  [ "$(pixel 0 512 284)" != "$menu_yellow" ] || fail "the menu is on the first screen as well"
  # "Fin": the menu's fifth square button.
  xdotool mousemove --screen "$screen" $((offset + (1920 - menu_width) / 2 + menu_x)) $(((1080 - menu_height) / 2 + $(menu_y fin))) click 1
  wait_end $app
  passed=$((passed + 1))
}
start_x -screen 0 1024x768x24 -screen 1 1920x1080x24
second_screen 1 0
start_x -screen 0 2944x1080x24
xrandr --setmonitor PORTABLE 1024/270x768/203+0+0 screen >/dev/null
xrandr --setmonitor PROJECTEUR 1920/500x1080/280+1024+0 none >/dev/null
second_screen 0 1024

# ---- in a window, under a window manager
start_x -screen 0 1600x1000x24
LC_ALL=C twm 2>/dev/null &
pids+=($!)
sleep 0.5
"$exe" --fenetre &
app=$!
pids+=($app)
for _ in $(seq 300); do
  stage=$(xdotool search --onlyvisible --name '^Orbelune$' 2>/dev/null | head -1) && [ -n "$stage" ] && break
  sleep 0.1
done
[ -n "$stage" ] || fail "no window called Orbelune"
read -r x y w h < <(geometry "$stage")
[ "$w x $h" = "1024 x 768" ] || fail "the window is $w x $h"
# The window manager has framed it (twm may take a while on a busy machine).
for _ in $(seq 300); do
  frame=$(frame_of "$stage")
  [ "$frame" != "$stage" ] && break
  sleep 0.1
done
[ "$frame" != "$stage" ] || fail "the window has no frame: no window manager holds it"
wait_for_pixel 0 $((x + 650)) $((y + 384)) "$menu_yellow" || fail "no menu in the middle of the window"
xdotool windowmove "$frame" 40 30
for _ in $(seq 100); do
  sleep 0.1
  read -r x2 y2 _ _ < <(geometry "$stage")
  [ "$x2" -lt 100 ] && [ "$y2" -lt 100 ] && break
done
[ "$x2,$y2" != "$x,$y" ] && [ "$x2" -lt 100 ] && [ "$y2" -lt 100 ] || fail "the window did not move: $x,$y then $x2,$y2"
# The menu stays usable: "Fin" where the menu stands now.
menu=$(xdotool search --onlyvisible --name '^Sommaire$' | head -1)
read -r mx my _ _ < <(geometry "$menu")
xdotool mousemove $((mx + menu_x)) $((my + $(menu_y fin))) click 1
wait_end $app
passed=$((passed + 1))
echo "$passed passed, 0 failed"
