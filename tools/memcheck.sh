#!/usr/bin/env bash
# Starts the real program under valgrind's memcheck on a private X server,
# waits for its main window, quits it with the shortcut of "Kilépés" and
# checks the leak report: no block definitely lost by our own code.
#
# What the system libraries report of their own (a buffer D-Bus keeps on its
# thread, padding bytes in the X request stream) is suppressed by library in
# tools/valgrind/system.supp, so a clean run counts zero errors. A definitely
# lost block counts as ours when one of the first frames above the allocator
# lies in this repository's src/ (the frames further out are main() and the
# event loop for every allocation); any such block fails the run. Errors left
# in other code are shown with their stacks, without failing the run.
#
# usage: tools/memcheck.sh [path/to/pravento]   (default build/bin/pravento)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$here/build/bin/pravento}
if [ "${2:-}" != inner ]; then
  command -v valgrind >/dev/null || { echo "memcheck: valgrind is missing"; exit 1; }
  [ -x "$exe" ] || { echo "memcheck: no program at $exe"; exit 1; }
  exec xvfb-run -a -n 141 -s "-screen 0 1280x1024x24" bash "$0" "$exe" inner
fi

. "$here/tests/app/xvfb_lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
log=$work/memcheck.log

valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --child-silent-after-fork=yes \
  --suppressions="$here/tools/valgrind/system.supp" \
  --fullpath-after= --num-callers=40 --log-file="$log" "$exe" &
pid=$!

# Valgrind slows the start-up tenfold; the splash window's two seconds come
# on top. Its quit, with the leak check, takes as long.
if ! wait_main_window "$pid" 1200; then
  echo "memcheck: the main window did not appear"
  kill_program
  cat "$log"; exit 1
fi
sleep 1
if ! quit_with_shortcut "$pid" "$win" 600; then
  echo "memcheck: the program did not quit"; kill_program; exit 1
fi
wait "$pid"
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "memcheck: the program exited with status $rc"; cat "$log"; exit 1
fi
if [ "$(grep -c '' "$XDG_CONFIG_HOME/Pravento prefs" 2>/dev/null)" != 73 ]; then
  echo "memcheck: quitting did not write a 73-line settings file"
fi

grep -E 'ERROR SUMMARY|definitely lost:|indirectly lost:|possibly lost:' "$log" | sed 's/^==[0-9]*== */memcheck: /'

# Each leak record: a header line, the stack, a blank line.
ours=$(awk -v src="$here/src/" '
  function flush() {
    if (inrec && mine) { print rec; n++ }
    inrec = 0; mine = 0; rec = ""; depth = 0
  }
  /are definitely lost in loss record/ { flush(); inrec = 1; rec = $0; next }
  inrec && /(at|by) 0x/ {
    rec = rec "\n" $0
    if ($0 ~ /vg_replace_malloc|vgpreload_memcheck|operator new|g_malloc|g_slice_alloc|QArrayData::allocate/) next
    depth++
    if (depth <= 6 && index($0, "(" src) > 0) mine = 1
    next
  }
  inrec { flush() }
  END { flush() }
' "$log")
if [ -n "$ours" ]; then
  echo "memcheck: blocks definitely lost by the program's own code:"
  echo "$ours"
  exit 1
fi
echo "memcheck: no block definitely lost by the program's own code"
if ! grep -q 'ERROR SUMMARY: 0 errors' "$log"; then
  echo "memcheck: errors outside the program's own code, not counted as a failure:"
  sed -n 's/^==[0-9]*== //; /^LEAK SUMMARY/q; /^Parent PID/,$p' "$log" |
    grep -v -e '^Parent PID' -e '^HEAP SUMMARY' -e 'in use at exit' -e 'total heap usage' | cat -s
fi
