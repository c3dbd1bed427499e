# The menu "Sommaire" as the program lays it out, in logical pixels, for the
# real-window tests and scripts (sourced through window_geometry.sh, after
# `exe` names the program): the program's own build says where its lines are
# (orbelune_menu_places, beside the tests), so that a mode registered in the
# program is in the menu here too. Its lines by lesson name, then "fin".
menu_places_program=$(dirname "$exe")/tests/orbelune_menu_places
[ -x "$menu_places_program" ] || { echo "no $menu_places_program: build the tests first" >&2; exit 1; }
eval "$("$menu_places_program")"
# menu_y LINE: the y of that line's button centre, from the menu's top
menu_y() {
  local i
  for i in "${!menu_lines[@]}"; do
    [ "${menu_lines[$i]}" = "$1" ] && { echo "${menu_tops[$i]}"; return 0; }
  done
  echo "no line \"$1\" in the menu" >&2
  return 1
}
# menu_place W H: the menu's left and top where the program centres it on a
# stage of W x H
menu_place() { echo $((($1 - menu_width) / 2)) $((($2 - menu_height) / 2)); }
