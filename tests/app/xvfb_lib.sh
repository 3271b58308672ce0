# Shell functions the tests share that drive the real program under Xvfb;
# sourced, not run.

# A script runs its cases one after another; each failure is told with the
# case's name ($name) and counted, and finish ends the script with them.
failures=0
fail() {
  echo "FAIL $name: $*"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failures"
    exit 1
  fi
  echo "all cases passed"
}

# Waits until a window of the program whose name matches $1 is on the
# screen, at most $3 tenths of a second (default 150). Sets found; returns 1
# when the window did not appear or the program ($2) ended.
wait_window() {
  local name=$1 pid=$2 tenths=${3:-150}
  found=""
  for _ in $(seq 1 "$tenths"); do
    found=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n1)
    [ -n "$found" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The main window "Pravento", at most $2 tenths of a second (default 300:
# the splash window shows for 2 s first). Sets win.
wait_main_window() {
  wait_window '^Pravento$' "$1" "${2:-300}"
  local rc=$?
  win=$found
  return $rc
}

# Waits for the program ($1) to end, at most $2 tenths of a second; returns 1
# when it still runs.
wait_end() {
  for _ in $(seq 1 "$2"); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# Waits for the program ($1) to end after $3, at most $2 tenths of a second;
# a program still running then is a failure and is killed. Sets rc.
end_within() {
  if ! wait_end "$1" "$2"; then
    fail "still running $(($2 / 10)) s after $3"
    kill -KILL "$1"
  fi
  wait "$1"
  rc=$?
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
    wait_end "$pid" 100 && return 0
  done
  return 1
}

# Clicks at a point of the main window's content (x, y from its top left
# corner, below the menu bar; the content is 780 high while the help box is
# shown, as on a first start).
click_in_content() {
  local window=$1 x=$2 y=$3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove "$((X + x))" "$((Y + HEIGHT - 780 + y))" click 1
}

# Clicks the first page's first field (TextField1, at 462,92 and 100 x 22 in
# the window's content) and types the text into it.
type_into_first_field() {
  focus_window "$1"
  sleep 0.5
  click_in_content "$1" 512 103
  sleep 0.3
  xdotool type --delay 30 "$2"
  sleep 0.5
}

# Where permissions matter the program must not run as root, who may read any
# file. Run by root, the tests run it as the unprivileged user nobody
# (65534); run by anyone else, they run it as that user, who cannot become
# another and need not: a file of mode 200 is unreadable to its owner too,
# and /proc/self/mem gives a read error to anyone.
#
# Nobody may be unable to reach the build tree (a clone inside a folder of
# mode 700, such as root's home), so for root the program and its pictures
# (Resources/ beside bin/) are copied to a temporary folder that anyone may
# enter, which also holds that user's home and X authority (the display's
# cookie, when the server asks for one). The settings folders of that
# user's cases go to other_dir, in the same temporary folder whoever runs the
# tests; it is removed when the script ends.
#
# usage: prepare_other_user <pravento>
# Sets the array as_other, the command that runs the program as that user,
# and other_dir.
prepare_other_user() {
  local exe=$1
  other_tmp=$(mktemp -d)
  trap 'rm -rf "$other_tmp"' EXIT
  other_dir=$other_tmp/config
  mkdir "$other_dir"
  if [ "$(id -u)" -ne 0 ]; then
    as_other=("$exe")
    return
  fi
  chmod 755 "$other_tmp"
  local tree=$other_tmp/program
  mkdir -p "$tree/bin"
  cp "$exe" "$tree/bin/"
  cp -R "$(dirname "$exe")/../Resources" "$tree/"
  local home=$other_tmp/home auth=$other_tmp/Xauthority
  mkdir "$home"
  : >"$auth"
  if [ -n "${XAUTHORITY:-}" ] && [ -f "$XAUTHORITY" ]; then
    xauth -f "$XAUTHORITY" nextract - "$DISPLAY" | xauth -q -f "$auth" nmerge -
  fi
  chmod 600 "$auth"
  chown 65534:65534 "$home" "$auth"
  local env=(HOME="$home" XAUTHORITY="$auth")
  # A sanitizer build reads its list of excused leaks at the end of the run,
  # from a file in the source tree that nobody may not reach either.
  if [ -n "${LSAN_OPTIONS:-}" ]; then
    local opts i
    IFS=: read -ra opts <<<"$LSAN_OPTIONS"
    for i in "${!opts[@]}"; do
      if [[ ${opts[i]} == suppressions=* ]]; then
        cp "${opts[i]#suppressions=}" "$other_tmp/lsan.supp"
        opts[i]=suppressions=$other_tmp/lsan.supp
      fi
    done
    env+=(LSAN_OPTIONS="$(IFS=:; echo "${opts[*]}")")
  fi
  as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups env "${env[@]}" "$tree/bin/$(basename "$exe")")
}

# Hands files (links themselves, not what they point to) to the user that
# prepare_other_user chose.
give_to_other() {
  [ "$(id -u)" -ne 0 ] || chown -h 65534:65534 "$@"
}
