#!/usr/bin/env bash
# The main window's remembered position under a window manager (openbox),
# which frames the window with a title bar and a border: three starts and
# quits in a row must put the window's frame exactly where the settings file
# says and write that position back unchanged, for a window remembered with
# the help box shown, one remembered with it hidden, and the first start
# without a settings file, where the window stands centred.
# usage: position_xvfb.sh <pravento> <folder for the cases>
set -u
exe=$1
base=$2
if [ "${3:-}" != inner ]; then
  exec xvfb-run -a -n 271 -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$exe" "$base" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"

start_openbox || exit 1

# One start and quit; the frame must stand at "$1" (top left) once the
# window manager has framed it, and the file must hold it afterwards. $2
# numbers the start, which the case's failures tell.
start_and_quit() {
  local want=$1 name="$name, start $2"
  start_program || return
  sleep 1.5
  local seen
  seen=$(frame_position)
  [ -z "$want" ] && want=$(centred)
  [ "$seen" = "$want" ] || fail "the frame stands at $seen (top left), expected $want"
  quit_program || return
  local saved
  saved=$(saved_position)
  [ "$saved" = "$want" ] || fail "saved $saved (top left), expected $want"
  position=$want
  echo "$name: frame at $seen, saved $saved"
}

three_starts() {
  position=$1
  for run in 1 2 3; do
    start_and_quit "$position" "$run" || return
  done
}

name=help-shown
fresh
settings_file "$prefs" 1=200 2=300
three_starts "200 300"

name=help-hidden
fresh
settings_file "$prefs" 1=200 2=300 73=0
three_starts "200 300"
[ "$(sed -n 73p "$prefs")" = 0 ] || fail "the help box is no longer remembered hidden"

# The first start has no file: the window stands centred, and comes back
# there.
name=first-start
fresh
three_starts ""

finish
