#!/usr/bin/env bash
# What the real orbelune says when the machine lacks what it needs:
# - no screen (no X display, a display that does not answer or refuses the
#   program, a platform that cannot start): one French line on standard error
#   and status 1; the X server going away under the running program: the same;
# - no English warning when XDG_RUNTIME_DIR is unset;
# - font faces missing: one line for each on standard error, naming its Debian
#   package, and the program goes on; none when the faces are there.
#   startup_messages.sh ORBELUNE
set -uo pipefail
exe=$1
tmp=$(mktemp -d)
app=
xserver=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A display number no X server uses.
free=199
while [ -e /tmp/.X11-unix/X$free ] || [ -e /tmp/.X$free-lock ]; do free=$((free + 1)); done

no_screen() { # what it must say after "...d'écran : ", then env's arguments
  local reason=$1 status=0
  shift
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@" "$exe" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "$*: status $status instead of 1"
  local said
  said=$(cat "$tmp/err" "$tmp/out")
  [ "$said" = "Orbelune ne peut pas ouvrir d'écran : $reason" ] || fail "$*: said: $said"
}
no_screen "aucun écran X n'est indiqué (la variable DISPLAY est vide)." -u DISPLAY
no_screen "aucun écran X n'est indiqué (la variable DISPLAY est vide)." -u DISPLAY QT_QPA_PLATFORM=xcb
no_screen "l'écran X « :$free » ne répond pas." DISPLAY=:$free
no_screen "la plateforme graphique « nulle-part » ne démarre pas." QT_QPA_PLATFORM=nulle-part

# An X server that answers but refuses the program (it asks for a cookie the
# program does not have): said so in French, without the server's English reason.
# The server takes every cookie of its file, whatever display it names; the
# program is given the cookie under the number the server took.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
xauth -q -f "$tmp/server-cookie" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
Xvfb -displayfd 3 -auth "$tmp/server-cookie" -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xserver=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
free=$(cat "$tmp/display")
xauth -q -f "$tmp/cookie" add :$free MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
no_screen "l'écran X « :$free » refuse la connexion : ce programme n'y est pas autorisé (voir la variable XAUTHORITY ou la commande xhost)." \
  DISPLAY=:$free XAUTHORITY=/dev/null

# The same X server, with its cookie: XDG_RUNTIME_DIR unset (root, su, ssh)
# brings no English warning before the French refusal of a screen that does not exist.
status=0
env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM DISPLAY=:$free XAUTHORITY="$tmp/cookie" "$exe" --ecran 9 >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" -eq 2 ] || fail "--ecran 9 without XDG_RUNTIME_DIR: status $status instead of 2"
[ "$(head -1 "$tmp/err")" = "orbelune : il n'y a pas d'écran 9 ; le système n'en connaît qu'un :" ] \
  || fail "--ecran 9 without XDG_RUNTIME_DIR said: $(cat "$tmp/err")"

# The X server goes away under the running program: one French line, status 1.
env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM DISPLAY=:$free XAUTHORITY="$tmp/cookie" "$exe" >"$tmp/out" 2>"$tmp/err" </dev/null &
app=$!
for _ in $(seq 50); do
  DISPLAY=:$free XAUTHORITY="$tmp/cookie" xdotool search --onlyvisible --name '^Orbelune$' >/dev/null 2>&1 && break
  sleep 0.1
done
kill "$xserver"
wait "$xserver" 2>/dev/null
xserver=
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  fail "the program goes on without its X server"
else
  status=0
  wait "$app" || status=$?
  [ "$status" -eq 1 ] || fail "the X server gone: status $status instead of 1"
  said=$(cat "$tmp/err" "$tmp/out")
  [ "$said" = "Orbelune : la connexion à l'écran X « :$free » est perdue ; le programme s'arrête." ] \
    || fail "the X server gone: said: $said"
fi
app=

# Starts the program off screen with the given fontconfig file, lets it run for
# `seconds` or until `lines` lines are said, checks it still runs, and ends it.
run_with_fonts() { # config seconds lines
  FONTCONFIG_FILE=$1 QT_QPA_PLATFORM=offscreen "$exe" >/dev/null 2>"$tmp/err" </dev/null &
  app=$!
  for _ in $(seq $(($2 * 10))); do
    [ "$(grep -c 'police' "$tmp/err")" -ge "$3" ] && break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null || fail "the program did not go on (fonts from $1)"
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=
}

cat >"$tmp/no-fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig></fontconfig>
CONF
run_with_fonts "$tmp/no-fonts.conf" 30 3
for face in "Liberation Sans:fonts-liberation" "Liberation Serif:fonts-liberation" "Comic Neue:fonts-comic-neue"; do
  family=${face%%:*} package=${face#*:}
  line="Orbelune : la police « $family » est introuvable, les textes s'afficheront mal ; elle vient du paquet Debian $package (apt install $package)."
  n=$(grep -cxF "$line" "$tmp/err")
  [ "$n" -eq 1 ] || fail "$family: said $n times instead of once"
done
[ "$(grep -c police "$tmp/err")" -eq 3 ] || fail "other font lines: $(grep police "$tmp/err")"

run_with_fonts /etc/fonts/fonts.conf 3 1
grep -q police "$tmp/err" && fail "a font line with the fonts installed: $(grep police "$tmp/err")"

[ $failures -eq 0 ] || exit 1
echo "all passed"
