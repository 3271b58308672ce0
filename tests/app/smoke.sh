#!/usr/bin/env bash
# Starts the real program under Xvfb, waits for its main window "Pravento",
# checks that the window carries the program's icon where window managers
# read it (_NET_WM_ICON, at least the 16 and 32 pixel pictures of title bars
# and task bars), quits it with the keyboard shortcut of "Kilépés" and
# expects a clean exit.
set -u
exe=$1
if [ "${2:-}" != inner ]; then
  exec xvfb-run -a -n 101 -s "-screen 0 1280x1024x24" bash "$0" "$exe" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"
name=smoke
# The caller's settings folder; empty, it is the user's own.
cfg=${XDG_CONFIG_HOME:-}
start_program || finish
echo "main window appeared: $(xwininfo -id "$win" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"
icons=$(xprop -id "$win" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
echo "window icon: ${icons:-none}"
case $icons in
  *"Icon (16 x 16)"*"Icon (32 x 32)"*) ;;
  *) fail "the main window carries no icon of 16 and 32 pixels"; kill_program; finish ;;
esac
quit_program
finish
