#!/usr/bin/env bash
# Where the program's windows stand at a first start on screens of several
# sizes and desktop scales, under a window manager (openbox) that frames them
# with a title bar. A window that fits the screen stands centred; on an axis
# where it does not, its frame starts at the screen's top or left edge, so
# that its title bar and its menu bar are on the screen. Positions are read
# from the X server, in device pixels: the client's place less the frame's
# left border and title bar (_NET_FRAME_EXTENTS). Each screen is an X server
# of its own; the main window is 980 wide and, with its menu bar, some 800
# high at a scale of 1:
#   - 1366x768, the commonest laptop screen: too low; its frame at the top,
#     centred across. A position remembered above the screen's top (-15, as
#     the window stood there centred before) is not taken: the window stands
#     as on a first start, and the file holds that afterwards;
#   - 1024x768: too low, as above;
#   - 800x600: too low and too wide: its frame at the top left corner. The
#     about window fits and stands centred; "Fájl" is clicked where it is
#     drawn, to open it;
#   - 1920x1080 at a desktop scale of 1.5, set through QT_SCALE_FACTOR and
#     through the X resource Xft.dpi 144: 1470 x some 1200 device pixels,
#     too low;
#   - 1280x1024: it fits, and stands exactly centred.
# The splash window fits every screen here and stands centred.
# Xvfb runs no panels, so a screen's available area is the whole screen and
# its top left corner is 0,0.
# usage: screens_xvfb.sh <pravento> <folder for the cases>
set -u
exe=$1
base=$2

# name, screen, scale (1, or 1.5 through "env" or "xft"), where the main
# window's frame stands (top left, or "centred"), what else is checked there.
screens=(
  "laptop 1366x768 1 0 193 remembered-above"
  "small-laptop 1024x768 1 0 22 -"
  "vga 800x600 1 0 0 about"
  "scaled-env 1920x1080 env 0 225 -"
  "scaled-xft 1920x1080 xft 0 225 -"
  "large 1280x1024 1 centred centred -"
)

if [ "${3:-}" != inner ]; then
  failed=()
  n=281
  for row in "${screens[@]}"; do
    read -r name screen _ <<<"$row"
    # A display number of its own for each server: one that has just been
    # told to end may still remove its socket as it goes.
    xvfb-run -a -n "$n" -s "-screen 0 ${screen}x24 -noreset" bash "$0" "$exe" "$base" inner $row ||
      failed+=("$name")
    n=$((n + 2))
  done
  if [ ${#failed[@]} -ne 0 ]; then
    echo "failed on: ${failed[*]}"
    exit 1
  fi
  echo "all screens passed"
  exit 0
fi
. "$(dirname "$0")/xvfb_lib.sh"
read -r name screen scale want_top want_left checks <<<"${*:4}"
fresh

run=(env)
factor=1
case $scale in
  env)
    run=(env QT_SCALE_FACTOR=1.5)
    factor=1.5
    ;;
  xft)
    # What "xrdb -merge" leaves on the server, set before the window manager
    # starts as a desktop session does: the resources in the root window's
    # RESOURCE_MANAGER, where Qt and openbox read Xft.dpi.
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'Xft.dpi:\t144\n'
    factor=1.5
    ;;
esac
start_openbox || exit 1

has() {
  [[ ",$checks," == *",$1,"* ]]
}

# The frame's top left corner, where the title bar starts, must be on the
# screen; the menu bar lies right below the title bar.
title_bar_on_screen() {
  local what=$1 top left
  read -r top left <<<"$2"
  [ "$top" -ge 0 ] && [ "$left" -ge 0 ] ||
    fail "$what: the title bar is off the screen, its frame at $top $left (top left)"
}

# What the settings file holds is in the program's own pixels; on the screen
# that is so many device pixels at the scale.
in_device_pixels() {
  # Rounded half away from zero, as Qt rounds.
  awk -v s="$factor" 'function r(x) { return x < 0 ? -int(-x + 0.5) : int(x + 0.5) }
                      { printf "%d %d\n", r($1 * s), r($2 * s) }' <<<"$1"
}

# The about window through the menu, as a user opens it: "Fájl", the menu
# bar's first item, is clicked where it is drawn, at the left end of the bar
# right below the title bar; Down goes to "Bezárás", Down to "Pravento
# névjegy", Return chooses it. It must stand centred, and Return closes it.
about_from_menu() {
  client_geometry "$win"
  screen_size
  local x=$((cx + 15)) y=$((cy + 9))
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ "$x" -ge "$sw" ] || [ "$y" -ge "$sh" ]; then
    fail "\"Fájl\" is off the screen, at $x,$y"
    return
  fi
  focus_window "$win"
  sleep 0.3
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
  xdotool key Down
  sleep 0.2
  xdotool key Down
  sleep 0.2
  xdotool key Return
  if ! wait_window '^Pravento: Névjegy$' "$pid" 50; then
    fail "the about window did not appear from the \"Fájl\" menu"
    return
  fi
  local about=$found seen want
  seen=$(framed_position "$about")
  want=$(centred "$about")
  echo "$name: the about window's frame at $seen"
  [ "$seen" = "$want" ] || fail "the about window's frame stands at $seen (top left), expected $want"
  title_bar_on_screen "the about window" "$seen"
  focus_window "$about"
  xdotool key Return
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Pravento: Névjegy$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the about window did not close with Return"
}

# The splash window ($1) must have its title bar on the screen; it fits
# every screen here, so it stands centred. Centred, it stands on half pixels
# of the device at a scale of 1.5, so its exact place is checked at a scale
# of 1 only. It shows for less than its 2 s when the program is slow to
# start, so it is read at once, in one go; if it has closed even so, that is
# told and nothing is checked.
splash_stands() {
  local splash=$1 framed=""
  for _ in $(seq 1 10); do
    frame_extents "$splash"
    [ "$et" -gt 0 ] && framed=1 && break
    sleep 0.05
  done
  if [ -z "$framed" ] || ! client_geometry "$splash"; then
    echo "$name: the splash window closed before it was read"
    return
  fi
  local seen="$((cy - et)) $((cx - el))"
  echo "$name: the splash window's frame at $seen"
  title_bar_on_screen "the splash window" "$seen"
  if [ "$factor" = 1 ]; then
    local centre
    centre=$(centre_of_client)
    [ "$seen" = "$centre" ] || fail "the splash window's frame stands at $seen (top left), expected $centre"
  fi
}

# One start and quit: the main window's frame must stand at $1 (top left),
# and the file hold that afterwards. $2 names the start, which the case's
# failures tell.
start_and_quit() {
  local want=$1 start=$2 name="$name, $2" seen
  launch_program "${run[@]}" "$exe"
  # The splash window shows for 2 s first.
  if ! wait_window '^Ver\.: ' "$pid" 100; then
    fail "the splash window did not appear"
  else
    splash_stands "$found"
  fi
  await_main_window || return
  seen=$(framed_position)
  [ "$want" = "centred centred" ] && want=$(centred)
  echo "$name: the main window's frame at $seen"
  [ "$seen" = "$want" ] || fail "the main window's frame stands at $seen (top left), expected $want"
  title_bar_on_screen "the main window" "$seen"
  [ "$start" = "first start" ] && has about && about_from_menu
  quit_program || return
  local saved
  saved=$(in_device_pixels "$(saved_position)")
  [ "$saved" = "$want" ] || fail "saved $(saved_position) (top left), which stands at $saved, expected $want"
}

start_and_quit "$want_top $want_left" "first start"

if has remembered-above; then
  settings_file "$prefs" 1=-15 2="$want_left"
  start_and_quit "$want_top $want_left" "remembered 15 above the top"
fi

finish
