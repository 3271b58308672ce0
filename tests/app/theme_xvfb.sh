#!/usr/bin/env bash
# The real program under a desktop theme, as a GNOME user has it: Qt's gtk3
# platform theme, Adwaita's dark variant and an 11-pt desktop font in the
# GTK settings file. The same steps run twice, once without a platform
# theme and once with it, each grabbing what the X server shows some time
# after each window appears; every picture of the themed run must be the
# same, pixel for pixel, as the plain run's: the splash window, the main
# window at start, a list's open rows, the stretch film check calculated
# by Return on a focused list (its red and green results), a field's context
# menu, the "Fájl" menu, the about window, a link's tool tip, and the main
# window after the desktop changed its theme and font while the program ran.
# usage: theme_xvfb.sh <pravento> <pravento_lookat> <folder for the runs>
set -u
exe=$1
look=$2
base=$3
if [ "${4:-}" != inner ]; then
  exec xvfb-run -a -n 261 -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$exe" "$look" "$base" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"
# Whatever desktop the test itself was started from stays out of it.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GTK_THEME QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_FONT_DPI

# The run's desktop, which a command is run in: its settings folder ($cfg)
# and, for the themed run, the gtk3 platform theme with Adwaita dark. A
# command prefix, not a function, so that the program started through it in
# the background is the process $! names, which a kill then reaches.
set_desktop() {
  in_desktop=(env XDG_CONFIG_HOME="$cfg")
  [ "$name" = gtk3 ] && in_desktop+=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
}

shot() {
  "$look" grab "${2:-root}" "$cfg/$1.png" || fail "could not grab $1"
}

# Clicks at (x, y) of the main window's content area, below its menu bar.
click_at() {
  xdotool mousemove "$((X + $1))" "$((Y + HEIGHT - 780 + $2))" click "${3:-1}"
  sleep 0.3
}

park_mouse() {
  xdotool mousemove 0 0
  sleep 0.5
}

run() {
  name=$1
  cfg=$base/$name
  rm -rf "$cfg"
  mkdir -p "$cfg/gtk-3.0"
  printf '[Settings]\ngtk-font-name=DejaVu Sans 11\ngtk-application-prefer-dark-theme=1\n' \
    >"$cfg/gtk-3.0/settings.ini"
  set_desktop

  # The desktop is what it claims: a bare Qt program started in it gets
  # the theme's dark window and 11-pt (15 px) font, or Qt's plain ones.
  local desktop
  desktop=$("${in_desktop[@]}" "$look" desktop)
  set -- $desktop
  local lightness=${2:-0} pixels=${4:-0}
  if [ "$name" = gtk3 ]; then
    [ "$lightness" -le 80 ] && [ "$pixels" -ge 14 ] \
      || fail "the gtk3 theme is not in force (a bare program gets: $desktop); is qt6-gtk-platformtheme installed?"
  else
    [ "$lightness" -ge 200 ] && [ "$pixels" -le 13 ] || fail "the plain desktop is not plain: $desktop"
  fi

  park_mouse
  local err=$cfg/stderr
  launch_program "${in_desktop[@]}" "$exe"
  if wait_window '^Ver\.: ' "$pid" 100; then
    sleep 0.7
    shot splash "$found"
  else
    fail "the splash window did not appear"
  fi
  await_main_window || return
  sleep 2
  shot start
  eval "$(xdotool getwindowgeometry --shell "$win")"
  echo "$X $Y $HEIGHT" >"$cfg/window"

  # The stretch film data check, typed in field by field.
  click_at 159 65
  local top=92
  for value in 500 23 17,5 1200 1500 17.3 1300 105; do
    click_at 627 $((top + 11))
    xdotool type --delay 20 "$value"
    top=$((top + 28))
  done
  # The film list: its rows open on a click; Escape closes them and leaves
  # the keyboard on the list, where Return calculates.
  click_at 617 74
  sleep 0.7
  shot rows
  xdotool key Escape
  sleep 0.3
  xdotool key Return
  park_mouse
  shot results

  click_at 627 103 3
  sleep 0.7
  shot context-menu
  xdotool key Escape
  sleep 0.3

  click_at 20 -10
  sleep 0.7
  shot file-menu
  # Down twice, from the menu opened by the mouse: "Pravento névjegy".
  xdotool key Down Down Return
  if wait_window '^Pravento: Névjegy$' "$pid" 50; then
    local about=$found
    park_mouse
    sleep 0.5
    shot about "$about"
    # The product link's tool tip, at the link's place in the about window.
    eval "$(xdotool getwindowgeometry --shell "$about" | sed 's/^/A/')"
    xdotool mousemove "$((AX + 92))" "$((AY + AHEIGHT - 375 + 307))"
    sleep 1.8
    shot tool-tip
    park_mouse
    xdotool key ctrl+w
    sleep 0.5
  else
    fail "the about window did not open from the menu"
  fi

  # The desktop changes while the program runs: a settings daemon, as a
  # desktop session has, hands out another theme and a bigger font.
  local daemon=""
  if [ "$name" = gtk3 ]; then
    printf 'Net/ThemeName "Adwaita"\nGtk/FontName "DejaVu Sans 14"\nGtk/ApplicationPreferDarkTheme 0\n' \
      >"$cfg/xsettingsd.conf"
    xsettingsd -c "$cfg/xsettingsd.conf" 2>/dev/null &
    daemon=$!
  fi
  sleep 2
  shot changed

  quit_program
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null
}

command -v xsettingsd >/dev/null || { echo "xsettingsd is missing (tools/deps.sh installs it)"; exit 1; }
run plain
run gtk3

name=compare
for picture in splash start rows results context-menu file-menu about tool-tip changed; do
  if [ -f "$base/plain/$picture.png" ] && [ -f "$base/gtk3/$picture.png" ]; then
    if out=$("$look" same "$base/plain/$picture.png" "$base/gtk3/$picture.png"); then
      echo "same: $picture"
    else
      fail "$picture differs under the gtk3 theme: $out"
    fi
  fi
done
# The results are there, and readable: red and green ink in the result box
# (GroupBox3 at 330, 459, 630 x 185 in the window's content).
for run_name in plain gtk3; do
  if [ -f "$base/$run_name/window" ]; then
    read -r wx wy wh <"$base/$run_name/window"
    counts=$("$look" colours "$base/$run_name/results.png" $((wx + 330)) $((wy + wh - 780 + 459)) 630 185)
    set -- $counts
    { [ "${2:-0}" -ge 20 ] && [ "${4:-0}" -ge 20 ]; } || fail "$run_name: the result box shows $counts"
  fi
done

finish
