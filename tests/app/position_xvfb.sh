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

command -v openbox >/dev/null || { echo "openbox is missing (tools/deps.sh installs it)"; exit 1; }
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
sleep 1

# A settings file that remembers the position and the help box; everything
# else as the program writes it at a first quit.
remember() {
  local top=$1 left=$2 help=$3
  {
    printf '%s\n%s\n\n\n0\n' "$top" "$left"
    printf '0\n0\n0\n0\n5\n5\n5\n0\n0\n0\n0\n0\n0\n0\n0\n0\n2\n'
    for _ in $(seq 23 72); do printf '\n'; done
    printf '%s\n' "$help"
  } >"$prefs"
}

# Where the window's frame stands: its content's place on the screen less
# the frame's left border and title bar. Prints "top left".
frame_position() {
  local x y extents
  x=$(xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left X: *//p')
  y=$(xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left Y: *//p')
  extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r el _ et _ <<<"$extents"
  echo "$((y - ${et:-0})) $((x - ${el:-0}))"
}

# Where the program centres the window on this screen, which has no panels:
# its content (menu bar and controls) in the middle. Prints "top left".
centred() {
  local sw sh ww wh
  sw=$(xwininfo -root | sed -n 's/^ *Width: *//p')
  sh=$(xwininfo -root | sed -n 's/^ *Height: *//p')
  ww=$(xwininfo -id "$win" | sed -n 's/^ *Width: *//p')
  wh=$(xwininfo -id "$win" | sed -n 's/^ *Height: *//p')
  echo "$(((sh - wh) / 2)) $(((sw - ww) / 2))"
}

# One start and quit; the frame must stand at "$1" (top left) once the
# window manager has framed it, and the file must hold it afterwards.
start_and_quit() {
  local want=$1 run=$2
  XDG_CONFIG_HOME=$cfg "$exe" 2>>"$cfg.stderr" &
  pid=$!
  if ! wait_main_window "$pid"; then
    fail "start $run: the main window did not appear"
    kill -KILL "$pid" 2>/dev/null
    return 1
  fi
  sleep 1.5
  local seen
  seen=$(frame_position)
  [ -z "$want" ] && want=$(centred)
  [ "$seen" = "$want" ] || fail "start $run: the frame stands at $seen (top left), expected $want"
  quit_with_shortcut "$pid" "$win" || { fail "start $run: the program did not quit"; kill -KILL "$pid"; }
  wait "$pid"
  local saved
  saved=$(sed -n 1,2p "$prefs" | tr '\n' ' ' | sed 's/ $//')
  [ "$saved" = "$want" ] || fail "start $run: saved $saved (top left), expected $want"
  position=$want
  echo "$name, start $run: frame at $seen, saved $saved"
}

three_starts() {
  position=$1
  for run in 1 2 3; do
    start_and_quit "$position" "$run" || return
  done
}

case_named() {
  name=$1
  cfg=$base/$name
  rm -rf "$cfg"
  mkdir -p "$cfg"
  prefs="$cfg/Pravento prefs"
}

case_named help-shown
remember 200 300 1
three_starts "200 300"

case_named help-hidden
remember 200 300 0
three_starts "200 300"
[ "$(sed -n 73p "$prefs")" = 0 ] || fail "the help box is no longer remembered hidden"

# The first start has no file: the window stands centred, and comes back
# there.
case_named first-start
three_starts ""

finish
