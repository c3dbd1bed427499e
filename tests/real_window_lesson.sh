#!/usr/bin/env bash
# The real orbelune with a lesson on its command line, on a virtual X screen:
# after the title the lesson's stage shows instead of the menu; a later start
# hands its lesson to the program running and ends with status 0, and the
# running one says in French what is wrong with a bad lesson; a start with
# --independant runs beside it; a lesson that does not exist is refused with
# status 2. "Fin" then ends the one program.
#   real_window_lesson.sh ORBELUNE LESSON (a sound lesson of "Zodiaque")
set -euo pipefail
exe=$1 lesson=$2 width=1024 height=768
source "$(dirname "$0")/real_window_lib.sh"
export XDG_RUNTIME_DIR=$tmp/run HOME=$tmp
mkdir -m 700 "$tmp/run"
passed=0

shown() { # the id of the visible window named exactly $1, if any
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}
waitshown() { # waits up to a minute for a window named $1
  for _ in $(seq 600); do [ -n "$(shown "$1")" ] && return 0; sleep 0.1; done
  return 1
}

# The zodiac lesson: its "Changer la date" and "Fin" buttons, never the menu.
"$exe" "$lesson" &
app=$!
waitshown Orbelune || fail "no stage"
for _ in $(seq 600); do # the title stays 2 s; the stage's "Fin" comes after it
  shoot
  [ "$(pixel 958 12)" != "0,0,0" ] && break
  sleep 0.1
done
[ "$(pixel 958 12)" != "0,0,0" ] || fail "no stage after the title"
cp "$tmp/shot.png" "$PWD/real_window_lesson.png"
sleep 1
[ -z "$(shown Sommaire)" ] || fail "the menu opened instead of the lesson"
passed=$((passed + 1))

# A later start with a lesson of a newer version: handed over, status 0, and
# the running program says why it cannot open it.
printf '{"format": "orbelune-lecon", "version": 7}' >"$tmp/Future.orbelune"
status=0
timeout 30 "$exe" "$tmp/Future.orbelune" 2>"$tmp/err" || status=$?
[ $status -eq 0 ] || fail "the later start ended with status $status: $(cat "$tmp/err")"
kill -0 "$app" 2>/dev/null || fail "the running program ended"
waitshown "Ouvrir une leçon" || fail "the running program said nothing of the newer lesson"
xdotool key Return
for _ in $(seq 100); do [ -z "$(shown "Ouvrir une leçon")" ] && break; sleep 0.1; done
passed=$((passed + 1))

# Without a lesson too, a later start ends at once; with --independant it runs.
timeout 30 "$exe" || fail "a later start without a lesson ended with status $?"
"$exe" --independant --fenetre &
other=$!
sleep 3
kill -0 "$other" 2>/dev/null || fail "--independant did not run beside the first"
kill "$other"
wait "$other" 2>/dev/null || true
passed=$((passed + 1))

# A lesson that does not exist: refused, status 2, before any window.
status=0
"$exe" "$tmp/Absente.orbelune" 2>"$tmp/err" || status=$?
[ $status -eq 2 ] || fail "a missing lesson ended with status $status"
grep -q "la leçon « .*Absente.orbelune » n'existe pas" "$tmp/err" || fail "a missing lesson said: $(cat "$tmp/err")"
passed=$((passed + 1))

# "Fin", top right of the stage
read -r x y w h < <(geometry "$(shown Orbelune)")
xdotool mousemove $((x + w - 60)) $((y + 30)) click 1
endsWithStatus0
echo "$((passed + 1)) passed, 0 failed"
