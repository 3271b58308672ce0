# Shell functions the tests share that drive the real program under Xvfb;
# sourced, not run.

# Waits until the program's main window "Pravento" is on the screen, at most
# $2 tenths of a second (default 300: the splash window shows for 2 s first).
# Sets win; returns 1 when the window did not appear or the program ended.
wait_main_window() {
  local pid=$1 tenths=${2:-300}
  win=""
  for _ in $(seq 1 "$tenths"); do
    win=$(xdotool search --onlyvisible --name '^Pravento$' 2>/dev/null | head -n1)
    [ -n "$win" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Gives the window the keyboard. Without a window manager it takes the
# keyboard only when asked.
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# Quits as a user does, with the shortcut of "Kilépés". Under load the key
# can come before the window has the keyboard, so it asks again, three times
# at most, waiting 10 s each. Returns 1 when the program is still running.
quit_with_shortcut() {
  local pid=$1 window=$2
  for _ in 1 2 3; do
    focus_window "$window"
    sleep 0.3
    xdotool key ctrl+q
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || return 0
      sleep 0.1
    done
  done
  return 1
}
