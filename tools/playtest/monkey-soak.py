#!/usr/bin/env python3
"""The monkey, let loose on the game for hours: one session per seed and frame rate.

Each session is the scripted player's `monkey SECONDS` on a new save, a new player's on odd seeds and a
veteran's on even ones, with a finger for a pointer on every fourth. A session fails on a crash or a sanitizer's report, a logged error, a game that
quits by itself or stops answering, or a screen that cannot be left; its seed and frame rate replay it:

    build/asan/playtest --seed 7 --fps 144 - <<< 'monkey 300'

    tools/playtest/monkey-soak.py --playtest build/asan/playtest            # 40 seeds x 3 rates x 300 s: 10 h
    tools/playtest/monkey-soak.py --playtest build/asan/playtest --slice    # a short slice for CI

Prints a line per session as it ends, then the game time played, the wall time, and every state that
some session reached.
"""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import time

LINE = re.compile(r"^monkey (.*)$", re.M)


def session(playtest, seed, fps, seconds, logs):
    args = [playtest, "--seed", str(seed), "--fps", str(fps)]
    if seed % 2 == 0:
        args.append("--veteran")
    if seed % 4 == 3:
        args.append("--touch")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    start = time.monotonic()
    try:
        done = subprocess.run(args + ["-"], input=f"monkey {seconds}\n", text=True, capture_output=True,
                              env=env, timeout=seconds * 10 + 600)
        status, out, err = done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired as e:
        status, out, err = "timeout", e.stdout or "", (e.stderr or "") + "\nthe game stopped answering"
        out = out.decode() if isinstance(out, bytes) else out
        err = err.decode() if isinstance(err, bytes) else err
    wall = time.monotonic() - start
    found = LINE.search(out)
    fields = dict(item.split("=", 1) for item in found.group(1).split()) if found else {}
    log = ""
    if status != 0 or not found:
        log = os.path.join(logs, f"monkey-seed{seed}-fps{fps}.log")
        with open(log, "w") as f:
            f.write(" ".join(args) + f" - <<< 'monkey {seconds}'\nexit {status}\n{out}{err}")
    return {"seed": seed, "fps": fps, "status": status, "ok": status == 0 and found is not None,
            "wall": wall, "fields": fields, "log": log, "err": err}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/asan/playtest")
    parser.add_argument("--seeds", type=int, default=40)
    parser.add_argument("--fps", default="30,60,144", help="frame rates, comma-separated")
    parser.add_argument("--seconds", type=float, default=300, help="game seconds per seed and frame rate")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--logs", default=None, help="where a failed session's output goes")
    parser.add_argument("--slice", action="store_true", help="three short sessions, one at each rate")
    a = parser.parse_args()
    rates = [int(r) for r in a.fps.split(",")]
    if a.slice:
        runs = [(seed, rates[seed % len(rates)], 120) for seed in range(1, 4)]
    else:
        runs = [(seed, fps, a.seconds) for seed in range(1, a.seeds + 1) for fps in rates]
    logs = a.logs or tempfile.mkdtemp(prefix="nomki-kiro-monkey-")
    start = time.monotonic()
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        futures = [pool.submit(session, a.playtest, seed, fps, seconds, logs) for seed, fps, seconds in runs]
        for future in concurrent.futures.as_completed(futures):
            r = future.result()
            results.append(r)
            f = r["fields"]
            what = (f"runs={f.get('runs')} clicks={f.get('clicks')} rides={f.get('rides')}" if r["ok"]
                    else f"FAILED (exit {r['status']}): {r['log']}")
            print(f"seed {r['seed']:3} at {r['fps']:3} fps: {r['wall']:6.1f} s wall, {what}", flush=True)
            if not r["ok"]:
                print("    " + "\n    ".join(r["err"].strip().splitlines()[-12:]), flush=True)
    wall = time.monotonic() - start
    played = sum(float(r["fields"].get("seconds", 0)) for r in results)
    states = sorted({s for r in results for s in r["fields"].get("states", "").split(",") if s})
    failed = [r for r in results if not r["ok"]]
    print(f"\n{len(results)} sessions, {played / 3600:.2f} h of game time in {wall / 60:.1f} min of wall time "
          f"on {a.jobs} jobs; {len(failed)} failed")
    print(f"states reached ({len(states)}): {', '.join(states)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
