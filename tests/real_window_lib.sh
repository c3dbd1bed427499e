# What the real-window tests share, sourced once `width` and `height` are set: a
# virtual X screen of that size as DISPLAY, a scratch folder `tmp`, and on exit the
# end of the program (its pid in `app`), of the screen and of the folder; `fail`
# and `endsWithStatus0` for the checks; `shoot`, `pixel` and `waitfor` for the
# screenshot and its pixels; `geometry` and `frame_of` (window_geometry.sh).
tmp=$(mktemp -d)
xvfb=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$tmp/display")

fail() { echo "FAIL: $*"; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/window_geometry.sh"

# Waits up to 30 s (a busy machine) for the program to end after "Fin", and
# checks it ended with status 0.
endsWithStatus0() {
  for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && fail "the program did not end after \"Fin\""
  local status=0
  wait "$app" || status=$?
  app=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

shoot() { import -window root "$tmp/shot.png"; }
pixel() { # colour of one pixel of the last shot as "r,g,b"
  convert "$tmp/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
waitfor() { # waits until pixel ($1, $2) reads $3, up to about a minute
  for _ in $(seq 300); do
    shoot
    [ "$(pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  return 1
}
