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
# at most, waiting $3 tenths of a second each (default 100), $4 seconds
# after giving the window the keyboard (default 0.3). Returns 1 when the
# program is still running.
quit_with_shortcut() {
  local pid=$1 window=$2 tenths=${3:-100} pause=${4:-0.3}
  for _ in 1 2 3; do
    focus_window "$window"
    sleep "$pause"
    xdotool key ctrl+q
    wait_end "$pid" "$tenths" && return 0
  done
  return 1
}

# What LD_PRELOAD takes to load the library $2 into the program $1: a
# program built with AddressSanitizer wants the sanitizer's runtime loaded
# before any other library, the preloaded one too.
preload_for() {
  local asan
  asan=$(ldd "$1" | awk '/libasan/ { print $3 }')
  echo "${asan:+$asan }$2"
}

# A case's settings folder, in $1 (default: the folder for the cases, $base),
# made anew so that nothing of an earlier run is read; the program's
# standard error goes beside it. Sets cfg, prefs and err.
fresh() {
  cfg=${1:-$base}/$name
  rm -rf "$cfg"
  mkdir -p "$cfg"
  prefs="$cfg/Pravento prefs"
  err=$base/$name.stderr
  rm -f "$err"
}

# A pipe whose reader has gone, as a launcher leaves its program's standard
# error once the launcher's log reader has ended (`pravento 2>&1 | head -c 0`):
# a write to it fails, and where SIGPIPE has its default disposition the
# signal ends the writer. Opened for writing on a descriptor of this shell,
# dead_pipe, which launch_program gives the program as its standard error
# until close_dead_pipe. A named pipe opened for reading and writing at once
# (which waits for no other end), opened again for writing, and its first
# descriptor closed: nothing reads it any more. Returns 1 when a probe that
# writes to it with SIGPIPE at its default was not ended by SIGPIPE (status
# 141), so that a case never passes without a dead pipe.
open_dead_pipe() {
  local fifo=$base/$name.pipe both
  rm -f "$fifo"
  mkfifo "$fifo" || return 1
  exec {both}<>"$fifo"
  exec {dead_pipe}>"$fifo"
  exec {both}<&-
  rm -f "$fifo"
  env --default-signal=PIPE printf probe >&"$dead_pipe"
  [ $? -eq 141 ] && return 0
  close_dead_pipe
  return 1
}

close_dead_pipe() {
  exec {dead_pipe}>&-
  unset dead_pipe
}

# Whether the program ($pid) has the dead pipe as its standard error.
on_dead_pipe() {
  [ "$(stat -L -c %d:%i "/proc/$pid/fd/2" 2>/dev/null)" = "$(stat -L -c %d:%i "/proc/$$/fd/$dead_pipe")" ]
}

# Starts the program in the background with the settings folder $cfg and
# its standard error on the dead pipe where one is open (open_dead_pipe),
# else added to the file $err (left as it is where err is empty or unset).
# The arguments, if any, are the command that runs it (as another user, with
# more environment), else $exe. Sets pid.
launch_program() {
  [ $# -gt 0 ] || set -- "$exe"
  if [ -n "${dead_pipe:-}" ]; then
    # With SIGPIPE at its default, as a launcher leaves it: an ignored signal
    # stays ignored across exec, and a shell or a test runner that ignores it
    # would hide what a write to the dead pipe does to the program.
    XDG_CONFIG_HOME=$cfg env --default-signal=PIPE "$@" 2>&"$dead_pipe" &
  elif [ -n "${err:-}" ]; then
    XDG_CONFIG_HOME=$cfg "$@" 2>>"$err" &
  else
    XDG_CONFIG_HOME=$cfg "$@" &
  fi
  pid=$!
}

# Waits for the main window of the program ($pid), at most $1 tenths of a
# second (default 300). A program whose window did not come would only hold
# up the cases after it, so it is killed and the case fails. Sets win.
await_main_window() {
  local tenths=${1:-300}
  wait_main_window "$pid" "$tenths" && return 0
  kill_program
  fail "the main window did not appear within $((tenths / 10)) s"
  return 1
}

# launch_program, then await_main_window.
start_program() {
  launch_program "$@"
  await_main_window
}

# Ends the program ($pid) at once and reaps it, where nothing it would do at
# its quit matters any more.
kill_program() {
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# Quits the program ($pid) with its shortcut through the window $1 (default
# $win; $2 as quit_with_shortcut's pause) and reaps it: its exit status must
# be 0. Sets rc; returns 1 when it did not quit and was killed, so that what
# it would have written is not looked for.
quit_program() {
  if ! quit_with_shortcut "$pid" "${1:-$win}" 100 "${2:-0.3}"; then
    kill_program
    fail "the program did not quit with its shortcut"
    return 1
  fi
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || fail "exit status $rc"
  return 0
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

# Whether the main window ($win) shows the picture file $2 where its content
# has the picture's top left corner at $3, $4 (the content 780 high): $1 is
# "picture" (the picture's own pixels, 99 % of them) or "plain" (one colour
# on 99 %, and the picture's own pixels on less than 90 %: a picture of
# mostly one colour would pass for the background). The window may be mapped
# before it is painted, so it looks again until it sees that, for ten
# seconds at most. Runs $finder (pravento_findpicture). Sets seen, the
# finder's last answer; returns 1 when it never saw it or the finder failed.
shows_picture() {
  local want=$1 file=$2 x=$3 y=$4
  seen=""
  for _ in $(seq 1 50); do
    seen=$(QT_QPA_PLATFORM=xcb "$finder" "$win" "$file" "$x" "$y" 780 2>/dev/null) || return 1
    set -- $seen # picture <fraction> plain <fraction>
    awk -v want="$want" -v p="${2:-0}" -v f="${4:-0}" \
      'BEGIN { exit !(want == "picture" ? p >= 0.99 : f >= 0.99 && p < 0.9) }' && return 0
    sleep 0.2
  done
  return 1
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

# Starts the window manager openbox, which frames windows with a title bar
# and a border, and waits until it manages the screen (at most 5 s); it ends
# with the script. Returns 1 when it is missing or did not come up.
start_openbox() {
  command -v openbox >/dev/null || { echo "openbox is missing (tools/deps.sh installs it)"; return 1; }
  openbox >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null' EXIT
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not come up within 5 s"
  return 1
}

# A window's ($1) client area on the screen, in device pixels: sets cx, cy
# (its top left corner), cw and ch. Returns 1 when the window is gone.
client_geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  cx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  cy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  cw=$(sed -n 's/^ *Width: *//p' <<<"$info")
  ch=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# The frame a window manager put around a window ($1), as it tells in
# _NET_FRAME_EXTENTS: sets el, er, et (the title bar's height) and eb; all 0
# while the window has no frame.
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r el er et eb <<<"$extents"
  el=${el:-0} er=${er:-0} et=${et:-0} eb=${eb:-0}
}

# Where a window's ($1, default $win) frame stands: its client's place on
# the screen less the frame's left border and title bar. Prints "top left".
frame_position() {
  local w=${1:-$win}
  client_geometry "$w"
  frame_extents "$w"
  echo "$((cy - et)) $((cx - el))"
}

# frame_position once the window manager has framed the window and it stands
# still (two readings alike, 0.2 s apart; at most 3 s).
framed_position() {
  local w=${1:-$win} last="" now
  for _ in $(seq 1 15); do
    if xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      now=$(frame_position "$w")
      [ "$now" = "$last" ] && break
      last=$now
    fi
    sleep 0.2
  done
  frame_position "$w"
}

# The screen's size in device pixels: sets sw and sh.
screen_size() {
  local info
  info=$(xwininfo -root)
  sw=$(sed -n 's/^ *Width: *//p' <<<"$info")
  sh=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Where the program centres a window of the client size cw x ch on this
# screen, which has no panels, at a scale of 1: its client (menu bar and
# content) in the middle. Prints "top left".
centre_of_client() {
  screen_size
  echo "$(((sh - ch) / 2)) $(((sw - cw) / 2))"
}

# centre_of_client for the window $1 (default $win).
centred() {
  client_geometry "${1:-$win}"
  centre_of_client
}

# Writes the settings file $1 as the program writes it at a first quit on a
# screen of 1280 x 1024 (position, empty reserved lines 3 and 4, the first
# page, the lists' design rows, 50 empty fields, the help box shown), with
# the lines named in the other arguments (LINE=TEXT, LINE from 1 to 73)
# replaced: a fixture that differs from the real file only where a case
# means it to.
settings_file() {
  local file=$1 arg n lines=(112 150 "" "" 0 0 0 0 5 5 5 0 0 0 0 0 0 0 0 0 0 2)
  shift
  for n in $(seq 23 72); do lines+=(""); done
  lines+=(1)
  for arg; do
    n=${arg%%=*}
    if ! [[ $n =~ ^[0-9]+$ ]] || [ "$n" -lt 1 ] || [ "$n" -gt 73 ]; then
      echo "settings_file: no line $n in \"$arg\"" >&2
      return 2
    fi
    lines[10#$n - 1]=${arg#*=}
  done
  printf '%s\n' "${lines[@]}" >"$file"
}

# The position the settings file ($prefs) holds. Prints "top left".
saved_position() {
  sed -n 1,2p "$prefs" | tr '\n' ' ' | sed 's/ $//'
}
