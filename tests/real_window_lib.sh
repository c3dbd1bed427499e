# What the real-window tests share, sourced once `width` and `height` are set: a
# virtual X screen of that size as DISPLAY, a scratch folder `tmp`, and on exit the
# end of the program (its pid in `app`), of the screen and of the folder.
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
