# The menu "Sommaire" as the program lays it out, in logical pixels, for the
# real-window tests (sourced through window_geometry.sh), so that a mode added
# to the menu changes one line here: one line per mode in the menu's order,
# then "Fin"; each line's square button 25 px square, 24 px from the menu's
# left and 24 px plus 40 px a line from its top; the menu 312 px wide and
# 50 px below its last line's button.
menu_lines=(revolutions visibilite positions zodiaque lune saisons fin)
menu_width=312
menu_height=$((24 + 40 * (${#menu_lines[@]} - 1) + 50))
# the x of every line's button centre, from the menu's left
menu_x=36
# menu_y LINE: the y of that line's button centre, from the menu's top
menu_y() {
  local i
  for i in "${!menu_lines[@]}"; do
    [ "${menu_lines[$i]}" = "$1" ] && { echo $((36 + 40 * i)); return 0; }
  done
  echo "no line \"$1\" in the menu" >&2
  return 1
}
# menu_place W H: the menu's left and top where the program centres it on a
# stage of W x H
menu_place() { echo $((($1 - menu_width) / 2)) $((($2 - menu_height) / 2)); }
