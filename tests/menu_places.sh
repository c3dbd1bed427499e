# The menu "Sommaire" as the program lays it out, in logical pixels, for the
# real-window tests and scripts (sourced through window_geometry.sh, after
# `exe` names the program): the program's own build says where its lines are
# (orbelune_menu_places, beside the tests), so that a mode registered in the
# program is in the menu here too. Its lines by lesson name, then "fin".
# A script that does not name the program (the Windows checks, which click
# by places of their own) gets the functions, which then say what is missing.
menu_places_program=$(dirname "${exe:-.}")/tests/orbelune_menu_places
if [ -n "${exe:-}" ] && [ -x "$menu_places_program" ]; then
  eval "$("$menu_places_program")"
fi
menu_known() {
  [ -n "${menu_lines+x}" ] || { echo "no $menu_places_program: build the tests first" >&2; return 1; }
}
# menu_y LINE: the y of that line's button centre, from the menu's top
menu_y() {
  menu_known || return 1
  local i
  for i in "${!menu_lines[@]}"; do
    [ "${menu_lines[$i]}" = "$1" ] && { echo "${menu_tops[$i]}"; return 0; }
  done
  echo "no line \"$1\" in the menu" >&2
  return 1
}
# menu_place W H: the menu's left and top where the program centres it on a
# stage of W x H
menu_place() { menu_known || return 1; echo $((($1 - menu_width) / 2)) $((($2 - menu_height) / 2)); }
