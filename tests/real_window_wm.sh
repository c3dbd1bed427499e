#!/usr/bin/env bash
# The real program full screen under a real window manager, on a 1280 x 800
# virtual screen, as a school's desktop starts it:
#   openbox  with the panel tint2: the stage holds the full-screen state and covers
#            the panel; the menu, "Choix des planètes" and "Saisie des positions",
#            minimised by xdotool (and the menu by a click on its title bar's
#            minimise button), come back in front with the keyboard focus, and so
#            do the worksheets' save and print dialogs;
#   mutter   in X11 mode: the menu's and the dialogs' frames offer no minimise,
#            maximise or close (skipped, status 77, where mutter does not start).
# In both, one walk through "Révolutions", "Visibilité", "Positions
# particulières" and "Zodiaque" from the menu, and the menu's "Fin"
# ends the program with status 0. The waits are generous: the machine may be busy.
#   real_window_wm.sh ORBELUNE openbox|mutter
set -euo pipefail
exe=$1 wm=$2
width=1280 height=800
source "$(dirname "$0")/real_window_lib.sh"
pids=()
cleanup_wm() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  cleanup
}
trap cleanup_wm EXIT
passed=0
pass() { passed=$((passed + 1)); }

# The window manager's name once it has taken the screen, or nothing.
wm_name() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'
}
wait_wm() { # waits up to 60 s
  for _ in $(seq 600); do [ -n "$(wm_name)" ] && return 0; sleep 0.1; done
  return 1
}

case $wm in
  openbox)
    openbox >"$tmp/wm.log" 2>&1 &
    pids+=($!)
    wait_wm || { cat "$tmp/wm.log"; fail "openbox did not start"; }
    tint2 >"$tmp/panel.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do xdotool search --class tint2 >/dev/null 2>&1 && break; sleep 0.1; done
    xdotool search --class tint2 >/dev/null 2>&1 || fail "the panel tint2 did not start"
    ;;
  mutter)
    command -v mutter >/dev/null && command -v dbus-run-session >/dev/null \
      || { echo "SKIP: mutter or dbus-run-session is not installed"; exit 77; }
    dbus-run-session -- mutter --x11 --replace >"$tmp/wm.log" 2>&1 &
    pids+=($!)
    if ! wait_wm; then
      echo "SKIP: mutter does not start on this machine:"
      tail -5 "$tmp/wm.log"
      exit 77
    fi
    ;;
  *) fail "unknown window manager $wm" ;;
esac
echo "window manager: $(wm_name)"

"$exe" &
app=$!
pids+=($app)

visible() { # the window of that caption, waiting up to 20 s (or $2 tenths of a second)
  local id
  for _ in $(seq "${2:-200}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
click_in() { # window x y: a click at a place of the window's inside, in pixels
  local x y
  read -r x y _ _ < <(geometry "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
}
state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ {print $3}'; }
net_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }

# A dialog's hints: transient for the stage, out of the task bar.
check_hints() { # window caption
  xprop -id "$1" WM_TRANSIENT_FOR | grep -q "window id" || fail "\"$2\" is not transient for the stage"
  net_state "$1" | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "\"$2\" is in the task bar: $(net_state "$1")"
  if [ "$wm" = mutter ]; then
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    if echo "$actions" | grep -qE '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT|CLOSE)'; then
      fail "\"$2\" may be minimised, maximised or closed: $actions"
    fi
  fi
}

# Minimised by `how` (a command given the window), the window is soon on
# screen again, in the normal state, with the keyboard focus, and stays so:
# what the user needs. The states in between are not asked for: the window
# manager may show it iconic for a moment, or the program keep it from that
# state altogether (Openbox's minimise button, on a busy machine).
in_front() { # window caption: normal, viewable and focused, now
  [ "$(state "$1")" = Normal ] && xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | grep -qx "$1" \
    && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
comes_back() { # window caption how...
  local id=$1 caption=$2
  shift 2
  "$@" "$id"
  # The window manager acts on the request when it gets to it: the window must
  # be found in front, then again a second later, within 30 s.
  local back=no
  for _ in $(seq 300); do
    sleep 0.1
    if in_front "$id" "$caption"; then
      sleep 1
      in_front "$id" "$caption" && { back=yes; break; }
    fi
  done
  [ $back = yes ] || fail "\"$caption\" is not back in front with the keyboard focus 30 s after $* (state $(state "$id"), focus on $(xdotool getwindowfocus 2>/dev/null))"
}
minimise() { xdotool windowminimize "$1"; }
# Openbox's title bar ends with the minimise, maximise and close buttons; the
# minimise button stands 42 px left of the frame's right edge, 8 px below its top.
minimise_button() {
  local x y w left right top
  read -r x y w _ < <(geometry "$1")
  read -r left right top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  xdotool mousemove $((x + w + right - 42)) $((y - top + 8)) click 1
}

# ---- the stage and the menu
menu=$(visible Sommaire) || fail "the menu did not open"
stage=$(visible Orbelune) || fail "no stage"
net_state "$stage" | grep -q _NET_WM_STATE_FULLSCREEN || fail "the stage is not full screen: $(net_state "$stage")"
read -r x y w h < <(geometry "$stage")
[ "$x,$y,$w,$h" = "0,0,$width,$height" ] || fail "the stage covers $w x $h at $x,$y"
# nothing of the panel shows over the black stage (once the window manager has
# put it above the panel: a busy machine may take a while)
covered=no
for _ in $(seq 100); do
  sleep 0.2
  shoot
  [ "$(pixel 640 $((height - 10)))" = "0,0,0" ] && [ "$(pixel 10 10)" = "0,0,0" ] && { covered=yes; break; }
done
cp "$tmp/shot.png" "$PWD/real_window_${wm}_menu.png"
[ $covered = yes ] || fail "the stage does not cover the screen's edges"
check_hints "$menu" Sommaire
pass

if [ "$wm" = openbox ]; then
  comes_back "$menu" Sommaire minimise
  comes_back "$menu" Sommaire minimise_button
  pass
fi

# ---- the walk through the modes with their dialogs' window hints
# "Révolutions" by the keyboard: the focus is still on its entry.
xdotool key Return
fp=$(visible "Choix des planètes") || fail "Enter on the menu did not open \"Choix des planètes\""
check_hints "$fp" "Choix des planètes"
[ "$wm" = openbox ] && comes_back "$fp" "Choix des planètes" minimise
click_in "$fp" 40 76   # "Les 4 planètes telluriques"
click_in "$fp" 244 316 # "Ok"
# The toolkit's dialogs of the worksheets, opened by their shortcuts on the
# stage, are kept in reach like the program's own (resizable, and closing them
# is cancelling them: their frames' actions are theirs).
for sheet in "ctrl+s:Enregistrer l'image" "ctrl+p:Imprimer l'image"; do
  key=${sheet%%:*} caption=${sheet#*:}
  # the key reaches the stage once the dialog before has gone: pressed again if not
  id=
  for _ in 1 2 3 4; do
    xdotool key "$key"
    id=$(visible "$caption" 50) && break
  done
  [ -n "$id" ] || fail "$key on the stage did not open \"$caption\""
  xprop -id "$id" WM_TRANSIENT_FOR | grep -q "window id" || fail "\"$caption\" is not transient for the stage"
  net_state "$id" | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "\"$caption\" is in the task bar: $(net_state "$id")"
  [ "$wm" = openbox ] && comes_back "$id" "$caption" minimise
  xdotool key Escape
  for _ in $(seq 50); do xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || break; sleep 0.1; done
  xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 && fail "Escape did not close \"$caption\""
done
sommaire() { # the stage's "Sommaire", then the menu again
  # the stage takes the click once the dialog before has gone: clicked again if not
  for _ in 1 2 3 4 5 6; do
    click_in "$stage" 44 24
    menu=$(visible Sommaire 50) && return 0
  done
  fail "\"Sommaire\" on the stage did not open the menu"
}
sommaire
pass

click_in "$menu" 36 76 # "Visibilité"
fdate=$(visible "Saisie des positions") || fail "no \"Saisie des positions\""
check_hints "$fdate" "Saisie des positions"
[ "$wm" = openbox ] && comes_back "$fdate" "Saisie des positions" minimise
click_in "$fdate" 48 412
sommaire
pass

click_in "$menu" "$menu_x" "$(menu_y positions)" # "Positions particulières"
fp2=$(visible "Choix des planètes") || fail "no \"Choix des planètes\" of \"Positions particulières\""
check_hints "$fp2" "Choix des planètes"
click_in "$fp2" 140 152
sommaire
pass

click_in "$menu" "$menu_x" "$(menu_y zodiaque)" # "Zodiaque"
fdate2=$(visible "Choix de la date") || fail "no \"Choix de la date\""
check_hints "$fdate2" "Choix de la date"
click_in "$fdate2" 232 140
sleep 1
shoot
cp "$tmp/shot.png" "$PWD/real_window_${wm}_zodiaque.png"
sommaire
pass

# A close request to the menu (Alt+F4, which both window managers turn into one)
# is ignored; then its "Fin" ends the program.
for _ in $(seq 50); do [ "$(xdotool getwindowfocus)" = "$menu" ] && break; sleep 0.1; done
xdotool key alt+F4
sleep 1
xdotool search --onlyvisible --name '^Sommaire$' >/dev/null || fail "a close request closed the menu"
click_in "$menu" "$menu_x" "$(menu_y fin)"
endsWithStatus0
pass
echo "$passed passed, 0 failed"
