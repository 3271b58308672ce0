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

Each round runs each program once, in an order that rotates from round to
round, so that a change of the machine's load falls on all of them; the
figures are medians over the rounds of each program's own figure and of the
paired ratios and differences against the reference of the same round:
bare+text, which pays for the fonts as any program that shows text does
(the ratio against the empty bare window is shown beside it).
Wall time runs from the spawn to the process's end; CPU time is the process's
user and system time; peak memory is its ru_maxrss at the moment it ended,
reported by the preloaded library.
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


def run_once(name, args, env_base, report, timeout):
    prog = PROGRAMS[name]
    env = dict(env_base)
    env["STARTUP_END_WINDOW"] = prog["window"]
    env["STARTUP_END_FIRE"] = prog["fire"]
    env["STARTUP_END_REPORT"] = report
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
    return {
        "wall_ms": (t1 - t0) / 1e6,
        "cpu_ms": (ru.ru_utime + ru.ru_stime) * 1e3,
        "rss_mib": int(line[1].split("=")[1]) / 1024,
    }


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
    args = ap.parse_args()
    if args.runs < 1:
        sys.exit("--runs wants at least 1")
    for spec in args.also:
        add_program(spec)
    if args.splash:
        for name in [n for n in ORDER if PROGRAMS[n]["window"] == "WinApp"]:
            PROGRAMS[name + " splash"] = dict(PROGRAMS[name], window="WinStart", fire="")
            ORDER.append(name + " splash")

    work = tempfile.mkdtemp(prefix="startup_run.")
    config = os.path.join(work, "config")
    os.mkdir(config)
    settings_file(config)
    env = dict(os.environ)
    env["XDG_CONFIG_HOME"] = config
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
    for key, label, unit in (("wall_ms", "wall time, exec to first paint", "ms"),
                             ("cpu_ms", "CPU time, user + system", "ms"),
                             ("rss_mib", "peak RSS", "MiB")):
        print()
        print(f"{label + ' (' + unit + ')':<34}{'median':>8}{'x text':>8}{'quartiles':>14}"
              f"{'- text':>9}{'x bare':>8}")
        t = [r[key] for r in runs[REFERENCE]]
        b = [r[key] for r in runs["bare"]]
        for name in ORDER:
            p = [r[key] for r in runs[name]]
            ratios = [x / y for x, y in zip(p, t)]
            diffs = [x - y for x, y in zip(p, t)]
            lo, hi = quartiles(ratios)
            print(f"  {name:<32}{med(p):>8.1f}{med(ratios):>8.3f}{f'{lo:.3f}-{hi:.3f}':>14}"
                  f"{med(diffs):>9.1f}{med([x / y for x, y in zip(p, b)]):>8.3f}")
    # Each other build against this one, paired by round.
    for other in args.also:
        name = other.partition("=")[0]
        pairs = [("pravento", name)]
        if args.splash:
            pairs.append(("pravento splash", name + " splash"))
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
