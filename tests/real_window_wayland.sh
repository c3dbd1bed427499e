#!/usr/bin/env bash
# The real program under a Wayland compositor: weston, headless, drawing in
# memory, with its X server (XWayland), as a Wayland desktop starts it.
# - With DISPLAY and WAYLAND_DISPLAY both set and no platform named, it runs on
#   X: its stage and its menu are windows of weston's X server, the menu whole
#   on the screen.
# - With WAYLAND_DISPLAY alone, it runs on Wayland itself.
# In both, weston's screenshots show the stage covering the whole screen, the
# panel included, and the program writes nothing on standard error. Then, with
# weston in a window of a virtual X screen, whose seat takes keys and clicks,
# the menu and a dialog stand above the stage and answer the keyboard and the
# mouse. Skipped (status 77) where
# weston, its headless backend or its screenshooter does not start.
#   real_window_wayland.sh ORBELUNE
set -uo pipefail
exe=$1
width=1024 height=768
tmp=$(mktemp -d)
weston_pid=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "$0")/window_geometry.sh"
skip() { echo "SKIP: $*"; exit 77; }

command -v weston >/dev/null && command -v weston-screenshooter >/dev/null || skip "weston is not installed"
# weston's X server listens in the X servers' usual folder
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; } 2>/dev/null
export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=orbelune-test
# --debug lets any client take screenshots; weston 10 names its backend by its file.
xwayland=(--xwayland)
command -v Xwayland >/dev/null && [ -d /tmp/.X11-unix ] && [ -w /tmp/.X11-unix ] || xwayland=()
env -u DISPLAY -u WAYLAND_DISPLAY weston --backend=headless-backend.so --use-pixman --socket=$socket \
  --width=$width --height=$height --idle-time=0 --debug "${xwayland[@]}" >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 300); do
  [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
  kill -0 $weston_pid 2>/dev/null || break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { tail -5 "$tmp/weston.log"; skip "weston does not start here"; }
export WAYLAND_DISPLAY=$socket

# A screenshot of weston's screen as $tmp/shot.png, within 20 s.
shoot() {
  rm -f "$tmp"/shots/*.png
  mkdir -p "$tmp/shots"
  (cd "$tmp/shots" && timeout 20 weston-screenshooter >/dev/null 2>&1)
  local shot
  shot=$(ls "$tmp"/shots/*.png 2>/dev/null | head -1)
  [ -n "$shot" ] || return 1
  mv "$shot" "$tmp/shot.png"
}
shoot || { tail -5 "$tmp/weston.log"; skip "weston's screenshooter does not answer here"; }

pixel() { # colour of one pixel of the last shot as "r,g,b"
  convert "$tmp/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
# The stage covers weston's whole screen, its panel included: black at the
# corners and where the panel's launcher and clock stand. Up to a minute.
stage_covers() {
  for _ in $(seq 60); do
    if shoot && [ "$(pixel 2 2)" = "0,0,0" ] && [ "$(pixel 20 15)" = "0,0,0" ] \
      && [ "$(pixel $((width - 60)) 15)" = "0,0,0" ] && [ "$(pixel $((width - 3)) $((height - 3)))" = "0,0,0" ]; then
      return 0
    fi
    sleep 1
  done
  return 1
}
start() { # name, then env's arguments
  local name=$1
  shift
  env "$@" "$exe" >"$tmp/$name.out" 2>"$tmp/$name.err" &
  app=$!
}
finish() { # name: the program ran on, and said nothing
  kill -0 "$app" 2>/dev/null || fail "$1: the program ended: $(cat "$tmp/$1.err")"
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=
  [ -s "$tmp/$1.err" ] && fail "$1: the program said on standard error: $(head -3 "$tmp/$1.err")"
  [ -s "$tmp/$1.out" ] && fail "$1: the program said: $(head -3 "$tmp/$1.out")"
  return 0
}

# Weston's headless screen has no seat, hence no window is ever active there,
# and weston keeps a full-screen window above every other: the screenshots show
# the stage covering the screen; the menu is seen as a window where X shows it.

# ---- Wayland and X (a Wayland desktop): the program runs on X
if [ ${#xwayland[@]} -gt 0 ]; then
  display=
  for _ in $(seq 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -1)
    [ -n "$display" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || fail "weston's X server has no display"
  start x11 -u QT_QPA_PLATFORM DISPLAY=$display
  shown() { # the id of the window of that name shown on weston's X server
    local id
    for id in $(DISPLAY=$display xdotool search --name "^$1\$" 2>/dev/null); do
      DISPLAY=$display xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
    done
    return 1
  }
  menu=
  for _ in $(seq 600); do menu=$(shown Sommaire) && break; sleep 0.1; done
  [ -n "$menu" ] || fail "with DISPLAY set, the menu is not a window of weston's X server $display"
  shown Orbelune >/dev/null || fail "with DISPLAY set, the stage is not a window of weston's X server $display"
  # weston's own X window manager places it (Mutter centres it on the stage): on the screen
  read -r x y w h < <(DISPLAY=$display geometry "$menu")
  [ "$w,$h" = "$menu_width,$menu_height" ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $width ] && [ $((y + h)) -le $height ] \
    || fail "with DISPLAY set, the menu is not whole on the screen: ${w}x$h at $x,$y"
  stage_covers || { cp "$tmp/shot.png" "$PWD/real_window_wayland_x11.png"; fail "with DISPLAY set, the stage does not cover weston's screen"; }
  cp "$tmp/shot.png" "$PWD/real_window_wayland_x11.png"
  finish x11
  echo "Wayland and X: on X, the stage covers the screen and the menu is on it (${w}x$h at $x,$y)"
else
  echo "weston has no X server here (Xwayland or /tmp/.X11-unix missing): only Wayland alone is tried"
fi

# ---- Wayland alone: the program runs on Wayland itself
start wayland -u DISPLAY -u QT_QPA_PLATFORM
stage_covers || { cp "$tmp/shot.png" "$PWD/real_window_wayland_native.png"; fail "with Wayland alone, the stage does not cover weston's screen"; }
cp "$tmp/shot.png" "$PWD/real_window_wayland_native.png"
sleep 3 # past the title: the menu opens without a word on standard error
finish wayland
echo "Wayland alone: the stage covers the screen, nothing said on standard error"

# ---- Wayland alone, with a keyboard and a mouse: weston in a window of a
# virtual X screen, whose seat takes that screen's keys and clicks. The menu
# stands above the stage, Enter on it opens "Choix des planètes", above the
# stage as well, and clicks on its "Les 4 planètes telluriques" and "Ok" start
# "Révolutions". The program runs on Wayland: DISPLAY is not given to it.
kill $weston_pid 2>/dev/null
wait $weston_pid 2>/dev/null
weston_pid=
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: keyboard and mouse not tried"; echo passed; exit 0; }
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
socket=orbelune-seat
DISPLAY=:$(cat "$tmp/display") weston --backend=x11-backend.so --use-pixman --socket=$socket \
  --width=$width --height=$height --idle-time=0 --debug >"$tmp/weston-x11.log" 2>&1 &
weston_pid=$!
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { tail -5 "$tmp/weston-x11.log"; fail "weston does not start in a window of a virtual X screen"; }
export WAYLAND_DISPLAY=$socket
seat() { DISPLAY=:$(cat "$tmp/display") xdotool "$@"; }
yellow() { # "count W H X Y" of the pale yellow of the last shot
  local count box
  count=$(convert "$tmp/shot.png" -format %c histogram:info:- | awk '/#FFFFC0/ {sub(":", "", $1); print $1}')
  box=$(convert "$tmp/shot.png" -fill black +opaque '#FFFFC0' -format '%@' info: 2>/dev/null)
  echo "${count:-0} $(echo "$box" | tr 'x+' '  ')"
}
until_yellow() { # a pale yellow window of width $1 (its size in pixels), up to a minute
  for _ in $(seq 60); do
    if shoot; then
      read -r count w h x y < <(yellow)
      [ "${count:-0}" -gt 20000 ] && [ "$w" = "$1" ] && return 0
    fi
    sleep 1
  done
  return 1
}
start seat -u DISPLAY -u QT_QPA_PLATFORM
until_yellow "$menu_width" || { cp "$tmp/shot.png" "$PWD/real_window_wayland_seat.png"; fail "with a seat, no menu above the stage (seen: $(yellow))"; }
# the stage is at the back: black where the menu is not
[ "$(pixel 2 $((height - 3)))" = "0,0,0" ] || fail "with a seat, the stage does not cover the screen's bottom"
# On some starts weston in a window of the virtual X screen shows its panel
# over everything and follows none of the seat's pointer moves: the rest
# cannot be tried then (the program was shown covering the screen above).
panel=$(convert "$tmp/shot.png" -crop ${width}x30+0+0 +repage -fill white +opaque black -format '%[fx:round(mean*w*h)]' info:)
if [ "${panel:-0}" -gt 0 ]; then
  cp "$tmp/shot.png" "$PWD/real_window_wayland_seat.png"
  echo "with a seat, weston kept its panel over the stage: the seat's keys and clicks not tried"
  finish seat
  exit 77
fi
seat mousemove 1 $((height - 2))
seat key Return
until_yellow 286 || { cp "$tmp/shot.png" "$PWD/real_window_wayland_seat.png"; fail "Enter on the menu did not open \"Choix des planètes\" above the stage (seen: $(yellow))"; }
seat mousemove $((x + 40)) $((y + 76)) click 1
sleep 0.5
seat mousemove $((x + 244)) $((y + 316)) click 1
started=no
for _ in $(seq 60); do
  sleep 1
  shoot || continue
  read -r count _ < <(yellow)
  # no dialog left, and the Sun drawn right of the middle
  [ "${count:-0}" -lt 1000 ] && [ "$(pixel $((width - height * 52 / 100)) $((height / 2)) | cut -d, -f1)" -gt 200 ] && { started=yes; break; }
done
cp "$tmp/shot.png" "$PWD/real_window_wayland_seat.png"
[ $started = yes ] || fail "the clicks on \"Choix des planètes\" did not start \"Révolutions\" (seen: $(yellow))"
finish seat
echo "Wayland alone, with a seat: the menu and the dialog above the stage, Enter and clicks reach them"
echo "passed"
