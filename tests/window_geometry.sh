# Where windows stand on an X screen, for the real-window tests (sourced):
#   geometry ID   x y w h of the window's inside, in screen pixels
#   frame_of ID   the window that holds it on the screen: the window manager's
#                 frame round it, or the window itself where nothing frames it
# and, from menu_places.sh, where the menu's lines are.
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'; }
frame_of() {
  local id=$1 parent root
  while :; do
    parent=$(xwininfo -tree -id "$id" | awk '/Parent window id/ {print $4}')
    root=$(xwininfo -tree -id "$id" | awk '/Root window id/ {print $4}')
    [ "$parent" = "$root" ] && break
    id=$parent
  done
  echo "$id"
}

source "$(dirname "${BASH_SOURCE[0]}")/menu_places.sh"
