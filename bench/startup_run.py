#!/usr/bin/env python3
"""Start-up of the real program against a bare Qt program, run by run.

Each run spawns one program with bench/startup_end.cpp preloaded and times it
from the spawn until it has ended itself at the first paint of its window:

  pravento  the real binary, with a settings file to restore; its splash
            window's timer fires as soon as the splash has painted (its own
            action then shows the main window), and the run ends at the main
            window's first paint;
  bare      bench/startup_bare.cpp, one empty 980 x 780 window, ended at its
            first paint;
  bare+text the same window with one line of text in it: the part of a start
            that any program showing text pays (font database, shaping and
            rasterising libraries, a font file).

With --after-timer each build of pravento also runs twice more, with its
splash timer's action as the start: from that action until its main window
has settled (shown, painted, and nothing painted for half a second), once
with the settings file to restore and once with no settings file (the first
page); the preloaded library times it and counts the window's paint passes.

Each round runs each program once, in an order that rotates from round to
round, so that a change of the machine's load falls on all of them; the
figures are medians over the rounds of each program's own figure and of the
paired ratios and differences against the reference of the same round:
bare+text, which pays for the fonts as any program that shows text does
(the ratio against the empty bare window is shown beside it).
Wall time runs from the spawn to the process's end, less the few
milliseconds the library waited with the splash timer for the program to be
idle; CPU time is the process's user and system time; peak memory is its
ru_maxrss at the moment it ended, reported by the preloaded library.
Run it under an X server (tools/bench_startup.sh uses xvfb-run).
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import sys
import tempfile
import threading
import time

PROGRAMS = {
    "pravento": {"exe": "pravento", "window": "WinApp", "fire": "WinStart/Timer1"},
    "bare": {"exe": "startup_bare", "window": "WinBare", "fire": ""},
    "bare+text": {"exe": "startup_bare", "args": ["--text"], "window": "WinBare", "fire": ""},
}
ORDER = list(PROGRAMS)
# The starts timed from the splash timer's action (--after-timer), each with
# the settings folder that an environment variable names.
AFTER_TIMER_STARTS = [("after timer, fourth page", "STARTUP_RUN_FILE"),
                      ("after timer, no file", "STARTUP_RUN_NO_FILE")]
# What each start is measured against: a window with one line of text.
REFERENCE = "bare+text"


def add_program(spec):
    """--also NAME=PATH: another build of the program, e.g. the one before a
    change, measured in the same rounds as the others."""
    name, _, path = spec.partition("=")
    if not name or not path or name in PROGRAMS:
        sys.exit(f"--also wants NAME=PATH with a new name, not {spec!r}")
    PROGRAMS[name] = dict(PROGRAMS["pravento"], exe=os.path.abspath(path))
    ORDER.append(name)


def settings_file(folder):
    """A settings file as a user's second start finds it: a moved window, the
    fourth page, chosen rows and 50 filled fields, the help box shown."""
    lines = ["100", "200", "", "", "3", "0", "1", "1", "5", "5", "5"] + ["0"] * 10 + ["2"]
    lines += [f"{i * 7},5" for i in range(1, 51)]
    lines.append("1")
    with open(os.path.join(folder, "Pravento prefs"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# How long the main window must have painted nothing to count as settled.
SETTLE_MS = 500


def run_once(name, args, env_base, report, timeout):
    prog = PROGRAMS[name]
    env = dict(env_base)
    env["STARTUP_END_WINDOW"] = prog["window"]
    env["STARTUP_END_FIRE"] = prog["fire"]
    env["STARTUP_END_REPORT"] = report
    if prog.get("settle"):
        env["STARTUP_END_SETTLE"] = str(SETTLE_MS)
    if prog.get("config"):
        env["XDG_CONFIG_HOME"] = env[prog["config"]]
    if os.path.exists(report):
        os.unlink(report)
    exe = os.path.join(args.bin, prog["exe"])
    devnull = os.open(os.devnull, os.O_WRONLY)
    errors = os.open(report + ".stderr", os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    try:
        t0 = time.perf_counter_ns()
        pid = os.posix_spawn(exe, [exe] + prog.get("args", []), env,
                             file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                           (os.POSIX_SPAWN_DUP2, errors, 2)])
        killer = threading.Timer(timeout, lambda: os.kill(pid, signal.SIGKILL))
        killer.start()
        _, status, ru = os.wait4(pid, 0)
        t1 = time.perf_counter_ns()
        killer.cancel()
    finally:
        os.close(devnull)
        os.close(errors)
    try:
        with open(report, encoding="utf-8") as f:
            line = f.read().split()
    except OSError:
        line = []
    if os.waitstatus_to_exitcode(status) != 0 or not line or line[0] != prog["window"]:
        with open(report + ".stderr", encoding="utf-8", errors="replace") as f:
            tail = f.read()[-2000:]
        sys.exit(f"{name}: did not end at the first paint of {prog['window']} "
                 f"(wait status {status}); is an X server there? Its standard error:\n{tail}")
    told = dict(field.split("=", 1) for field in line[1:])
    got = {
        "wall_ms": (t1 - t0) / 1e6 - int(told.get("idle_us", 0)) / 1e3,
        "cpu_ms": (ru.ru_utime + ru.ru_stime) * 1e3,
        "rss_mib": int(told["maxrss_kib"]) / 1024,
    }
    if prog.get("settle"):
        got["after_ms"] = int(told["after_timer_us"]) / 1e3
        got["passes"] = int(told["passes"])
        got["full"] = int(told["full"])
    return got


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0]
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True, help="folder with pravento and startup_bare")
    ap.add_argument("--lib", required=True, help="the preloaded library (libstartup_end.so)")
    ap.add_argument("--runs", type=int, default=40, help="rounds (one run of each program a round)")
    ap.add_argument("--warmup", type=int, default=3, help="rounds before the measured ones")
    ap.add_argument("--timeout", type=float, default=60.0, help="seconds before a run is killed")
    ap.add_argument("--json", help="write every run's figures to this file")
    ap.add_argument("--also", action="append", default=[], metavar="NAME=PATH",
                    help="another build of pravento to measure in the same rounds")
    ap.add_argument("--splash", action="store_true",
                    help="also time each build of pravento up to its splash window's first paint")
    ap.add_argument("--after-timer", action="store_true",
                    help="also time each build of pravento from its splash timer's action until "
                         "its main window has settled, with the settings file and without")
    args = ap.parse_args()
    if args.runs < 1:
        sys.exit("--runs wants at least 1")
    for spec in args.also:
        add_program(spec)
    builds = [n for n in ORDER if PROGRAMS[n]["window"] == "WinApp"]
    if args.splash:
        for name in builds:
            PROGRAMS[name + " splash"] = dict(PROGRAMS[name], window="WinStart", fire="")
            ORDER.append(name + " splash")
    settled = []
    if args.after_timer:
        for name in builds:
            for start, config in AFTER_TIMER_STARTS:
                PROGRAMS[f"{name} {start}"] = dict(PROGRAMS[name], settle=True, config=config)
                ORDER.append(f"{name} {start}")
                settled.append(f"{name} {start}")

    work = tempfile.mkdtemp(prefix="startup_run.")
    config = os.path.join(work, "config")
    os.mkdir(config)
    settings_file(config)
    no_file = os.path.join(work, "no file")
    os.mkdir(no_file)
    env = dict(os.environ)
    env["XDG_CONFIG_HOME"] = config
    env["STARTUP_RUN_FILE"] = config
    env["STARTUP_RUN_NO_FILE"] = no_file
    env["XDG_RUNTIME_DIR"] = work
    env["LD_PRELOAD"] = os.path.abspath(args.lib)
    report = os.path.join(work, "report")

    runs = {name: [] for name in ORDER}
    try:
        for i in range(args.warmup + args.runs):
            k = i % len(ORDER)
            order = ORDER[k:] + ORDER[:k]
            if (i // len(ORDER)) % 2:
                order.reverse()
            got = {name: run_once(name, args, env, report, args.timeout) for name in order}
            if i >= args.warmup:
                for name in order:
                    runs[name].append(got[name])
    finally:
        shutil.rmtree(work, ignore_errors=True)

    med = statistics.median
    print(f"{args.runs} rounds after {args.warmup} warm-up rounds, each round one run of each "
          f"program in a rotating order; load average at the end "
          f"{' '.join(f'{x:.2f}' for x in os.getloadavg())}")
    whole = [n for n in ORDER if n not in settled]
    for key, label, unit in (("wall_ms", "wall time, exec to first paint", "ms"),
                             ("cpu_ms", "CPU time, user + system", "ms"),
                             ("rss_mib", "peak RSS", "MiB")):
        print()
        print(f"{label + ' (' + unit + ')':<34}{'median':>8}{'x text':>8}{'quartiles':>14}"
              f"{'- text':>9}{'x bare':>8}")
        t = [r[key] for r in runs[REFERENCE]]
        b = [r[key] for r in runs["bare"]]
        for name in whole:
            p = [r[key] for r in runs[name]]
            ratios = [x / y for x, y in zip(p, t)]
            diffs = [x - y for x, y in zip(p, t)]
            lo, hi = quartiles(ratios)
            print(f"  {name:<32}{med(p):>8.1f}{med(ratios):>8.3f}{f'{lo:.3f}-{hi:.3f}':>14}"
                  f"{med(diffs):>9.1f}{med([x / y for x, y in zip(p, b)]):>8.3f}")
    if settled:
        print()
        print(f"{'from the splash timer to settled':<34}{'wall ms':>8}{'quartiles':>16}"
              f"{'passes':>8}{'full':>6}")
        for name in settled:
            after = [r["after_ms"] for r in runs[name]]
            lo, hi = quartiles(after)
            passes = [r["passes"] for r in runs[name]]
            full = [r["full"] for r in runs[name]]
            print(f"  {name:<32}{med(after):>8.1f}{f'{lo:.1f}-{hi:.1f}':>16}"
                  f"{f'{min(passes)}-{max(passes)}':>8}{f'{min(full)}-{max(full)}':>6}")
    # Each other build against this one, paired by round.
    for other in args.also:
        name = other.partition("=")[0]
        pairs = [("pravento", name)]
        if args.splash:
            pairs.append(("pravento splash", name + " splash"))
        print()
        for start, _ in AFTER_TIMER_STARTS if args.after_timer else ():
            a, b = f"pravento {start}", f"{name} {start}"
            ratios = [x["after_ms"] / y["after_ms"] for x, y in zip(runs[a], runs[b])]
            diffs = [x["after_ms"] - y["after_ms"] for x, y in zip(runs[a], runs[b])]
            lo, hi = quartiles(ratios)
            print(f"{a} / {b}, wall from the timer: {med(ratios):.3f} (quartiles {lo:.3f}-{hi:.3f}), "
                  f"difference {med(diffs):+.1f}")
        print()
        for a, b in pairs:
            for key, unit in (("wall_ms", "wall"), ("cpu_ms", "CPU"), ("rss_mib", "peak RSS")):
                ratios = [x[key] / y[key] for x, y in zip(runs[a], runs[b])]
                diffs = [x[key] - y[key] for x, y in zip(runs[a], runs[b])]
                lo, hi = quartiles(ratios)
                print(f"{a} / {b}, {unit}: {med(ratios):.3f} (quartiles {lo:.3f}-{hi:.3f}), "
                      f"difference {med(diffs):+.1f}")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(runs, f, indent=1)


if __name__ == "__main__":
    main()
