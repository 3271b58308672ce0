#!/usr/bin/env bash
# Starts the real program under Xvfb, waits for its main window "Pravento",
# quits it with the keyboard shortcut of "Kilépés" and expects a clean exit.
set -u
exe=$1
if [ "${2:-}" != inner ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$exe" inner
fi
run() {
  "$exe" &
  pid=$!
  win=""
  for _ in $(seq 1 300); do
    win=$(xdotool search --onlyvisible --name '^Pravento$' 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    echo "main window did not appear"; kill "$pid"; exit 1
  fi
  echo "main window appeared: $(xwininfo -id "$win" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"
  # Without a window manager the window gets the keyboard only when asked;
  # under load the first key can arrive before that, so ask again.
  for attempt in 1 2 3; do
    xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
    sleep 0.5
    xdotool key ctrl+q
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || break
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "program did not quit"; kill "$pid"; exit 1
  fi
  wait "$pid"
  rc=$?
  echo "exit status $rc"
  exit $rc
}
run
