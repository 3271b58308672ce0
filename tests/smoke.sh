#!/usr/bin/env bash
# Starts the real program under Xvfb, waits for its main window "Pravento",
# quits it with the keyboard shortcut of "Kilépés" and expects a clean exit.
set -u
exe=$1
if [ "${2:-}" != inner ]; then
  exec xvfb-run -a -n 101 -s "-screen 0 1280x1024x24" bash "$0" "$exe" inner
fi
. "$(dirname "$0")/xvfb_lib.sh"
"$exe" &
pid=$!
if ! wait_main_window "$pid"; then
  echo "main window did not appear"; kill "$pid"; exit 1
fi
echo "main window appeared: $(xwininfo -id "$win" | grep -E 'Width|Height' | tr -s ' ' | tr '\n' ' ')"
if ! quit_with_shortcut "$pid" "$win"; then
  echo "program did not quit"; kill "$pid"; exit 1
fi
wait "$pid"
rc=$?
echo "exit status $rc"
exit $rc
