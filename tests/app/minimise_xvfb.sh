#!/usr/bin/env bash
# "Kis méret" (Ctrl+M) chosen while the splash window shows, under a window
# manager (openbox): the main window comes up minimised when the splash
# timer shows it, as the X server tells in its WM_STATE ("Iconic"), whatever
# happens to the hidden window before it shows:
#   - plain: nothing else;
#   - help_hidden: the help box remembered hidden (line 73 "0"), so the
#     timer shortens the window before it shows;
#   - then_help: Ctrl+M, then "Súgó elrejtése" (Ctrl+Y);
#   - help_first: Ctrl+Y, then Ctrl+M;
#   - moved: a remembered position away from the centre.
# Brought back (the window manager asked to activate it), the window stands
# in the normal state at its size with or without the help box, and the quit
# saves the help state and the position.
# The keys go to the splash window; a library preloaded into the program
# (hold_splash.cpp) holds the splash timer until the program has run every
# command the case pressed, so that each one lands before the main window
# shows, however slow the machine.
# usage: minimise_xvfb.sh <pravento> <hold_splash library> <folder for the cases>
set -u
exe=$1
lib=$2
base=$3
if [ "${4:-}" != inner ]; then
  exec xvfb-run -a -n 291 -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$exe" "$lib" "$base" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"

start_openbox || exit 1
preload=$(preload_for "$exe" "$lib")

# The main window as the window manager manages it, from the moment it has
# a WM_STATE (there is a second, unmanaged window of that name: the
# program's group leader). Sets win and state (Normal or Iconic); returns 1
# when there is none after $1 tenths of a second.
managed_main_window() {
  local w
  for _ in $(seq 1 "$1"); do
    for w in $(xdotool search --name '^Pravento$' 2>/dev/null); do
      state=$(xprop -id "$w" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p')
      [ -n "$state" ] && { win=$w; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# One case: the settings file with the lines given (LINE=TEXT, "-" for
# none), the keys pressed over the splash window and the menu items they
# must have reached, then the help box state (1 or 0) that the window and
# the file must end with. The frame must stand where the file says, and stay
# there.
one_case() {
  name=$1
  local lines=$2 keys=$3 items=$4 help=$5
  fresh
  local report=$base/$name.report release=$base/$name.release
  rm -f "$report" "$release"
  # shellcheck disable=SC2086
  [ "$lines" = - ] && settings_file "$prefs" || settings_file "$prefs" $lines
  local where
  where=$(saved_position)
  launch_program env HOLD_SPLASH_REPORT="$report" HOLD_SPLASH=timer HOLD_SPLASH_RELEASE="$release" \
    LD_PRELOAD="$preload" "$exe"
  if ! wait_window '^Ver\.: 1\.0\.0$' "$pid"; then
    kill_program
    fail "the splash window did not appear"
    return
  fi
  local splash=$found key item
  grep -qx "timer held" "$report" || { kill_program; fail "the splash timer was not held"; return; }
  focus_window "$splash"
  sleep 0.3
  for key in $keys; do
    xdotool key "$key"
    sleep 0.2
  done
  for item in $items; do
    for _ in $(seq 1 50); do
      grep -qx "shortcut $item" "$report" && break
      sleep 0.1
    done
    grep -qx "shortcut $item" "$report" || { kill_program; fail "$item was not chosen over the splash window"; return; }
  done
  touch "$release"

  if ! managed_main_window 150; then
    kill_program
    fail "the main window did not appear"
    return
  fi
  # A window shown normal and minimised right after would pass a first look.
  sleep 1
  managed_main_window 1
  local came=$state
  [ "$came" = Iconic ] || fail "the main window came up $came, not minimised"

  xdotool windowactivate --sync "$win" 2>/dev/null
  for _ in $(seq 1 30); do
    managed_main_window 1
    [ "$state" = Normal ] && break
    sleep 0.1
  done
  [ "$state" = Normal ] || fail "the main window did not come back from minimised"
  sleep 0.5
  client_geometry "$win"
  local content=780
  [ "$help" = 0 ] && content=707
  # The client is the menu bar and the content: its height tells the help box.
  local seen_help=1
  [ "$ch" -lt 780 ] && seen_help=0
  [ "$seen_help" = "$help" ] || fail "the window is $ch high, expected the content of $content with the menu bar"
  local seen
  seen=$(framed_position)
  [ "$seen" = "$where" ] || fail "the frame stands at $seen (top left), expected $where"

  quit_program || return
  [ "$(sed -n 73p "$prefs")" = "$help" ] || fail "line 73 holds \"$(sed -n 73p "$prefs")\", expected $help"
  [ "$(saved_position)" = "$where" ] || fail "saved position $(saved_position), expected $where"
  echo "$name: came up $came, back at $ch high, frame at $seen"
}

rm -rf "$base"
mkdir -p "$base"
one_case plain - "ctrl+m" "MinimizeItem" 1
one_case help_hidden "73=0" "ctrl+m" "MinimizeItem" 0
one_case then_help - "ctrl+m ctrl+y" "MinimizeItem ShowHideHelpItem" 0
one_case help_first - "ctrl+y ctrl+m" "ShowHideHelpItem MinimizeItem" 0
one_case moved "1=300 2=200" "ctrl+m" "MinimizeItem" 1
finish
