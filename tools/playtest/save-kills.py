#!/usr/bin/env python3
"""Kills the game while it saves, and checks that it always starts again with the old or the new progress.

Each round starts the game on a data folder holding a real save, and has it save over and over, each
save with new progress (a coin balance and a round count, both set to the same new number). After the
first save is done it is killed (SIGKILL) at a random moment. The game then starts again on that folder,
through its ordinary start, and must reach the home screen with no error, nothing set aside as damaged,
and both numbers equal to the last save it finished or to the one it was writing.

    tools/playtest/save-kills.py                   # 500 kills (make save-kills)
    tools/playtest/save-kills.py --kills 50        # what CI runs
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

COINS = "GameController.metaData.allCurrencies[0].availableAmount"
ROUNDS = "GameController.data.numberOfRounds"
HOME = "until State_Meta_Main 30\n"
PRINTED = re.compile(r"^(\S+) = (-?\d+)$", re.M)
SAVES_PER_ROUND = 400  # far more than a kill lets it reach
ENV = dict(os.environ, SDL_AUDIODRIVER="dummy")


def saving_script(first):
    """Sets new progress and saves it (the pause saves), then says so; over and over."""
    lines = [HOME]
    for value in range(first, first + SAVES_PER_ROUND):
        lines.append(f"set {COINS} {value}\nset {ROUNDS} {value}\nbackground\nprint {ROUNDS}\nforeground\n")
    return "".join(lines)


def start(playtest, folder, script, veteran=False):
    args = [playtest, "--data-dir", folder] + (["--veteran"] if veteran else []) + ["-"]
    done = subprocess.run(args, input=script, text=True, capture_output=True, env=ENV, timeout=120)
    values = {name: int(value) for name, value in PRINTED.findall(done.stdout)}
    return done.returncode, values, done.stdout + done.stderr


def damaged_copies(folder):
    return [name for name in os.listdir(folder) if name.startswith("SaveData.json.damaged-")]


def leftovers(folder):
    return [name for name in os.listdir(folder) if name.endswith(".tmp")]


def round_trip(playtest, folder, rnd, first, most_delay):
    """One kill; returns (fault or "", the kept value, how many saves were done)."""
    child = subprocess.Popen([playtest, "--data-dir", folder, "-"], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=ENV)
    child.stdin.write(saving_script(first))
    child.stdin.close()
    # The first save is done once its line is printed; from then on, any moment will do.
    line = child.stdout.readline()
    if not line:
        child.wait()
        return f"the saving game ended before its first save (exit {child.returncode})", None, 0
    time.sleep(rnd.uniform(0, most_delay))
    child.send_signal(signal.SIGKILL)
    rest = child.stdout.read()
    child.wait()
    if child.returncode != -signal.SIGKILL:
        return f"the saving game ended by itself (exit {child.returncode}) before the kill", None, 0
    saved = [int(v) for _, v in PRINTED.findall(line + rest)]
    last = saved[-1]
    allowed = {last, last + 1}  # the last save it finished, or the one it was writing

    status, values, output = start(playtest, folder, HOME + f"print {COINS}\nprint {ROUNDS}\n")
    if status != 0:
        return f"the game did not start again (exit {status}):\n{output}", None, len(saved)
    coins, rounds = values.get(COINS), values.get(ROUNDS)
    if coins != rounds or coins not in allowed:
        return (f"it started with coins {coins} and rounds {rounds}; the last save done held {last}",
                None, len(saved))
    if damaged_copies(folder):
        return f"a save was set aside as damaged: {damaged_copies(folder)}", None, len(saved)
    return "", coins, len(saved)


def worker(playtest, kills, seed, most_delay, root):
    """A run of kills on one folder; returns (faults, saves done, kills that caught a save in flight)."""
    rnd = random.Random(seed)
    folder = tempfile.mkdtemp(prefix=f"save-kills-{seed}-", dir=root)
    status, _, output = start(playtest, folder, HOME, veteran=True)
    if status != 0:
        return [f"worker {seed}: no first save: {output}"], 0, 0, []
    faults, saves, in_flight = [], 0, 0
    first = 1000
    for n in range(kills):
        fault, kept, done = round_trip(playtest, folder, rnd, first, most_delay)
        saves += done
        if fault:
            faults.append(f"worker {seed}, kill {n + 1}: {fault}")
            break
        in_flight += kept == first + done  # the save being written when it was killed won
        first += SAVES_PER_ROUND
    left = leftovers(folder)
    shutil.rmtree(folder, ignore_errors=True)
    return faults, saves, in_flight, left


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--jobs", type=int, default=3, help="folders killed side by side")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--most-delay", type=float, default=1.0,
                        help="the longest wait, in seconds, between the first save and the kill")
    args = parser.parse_args()

    root = tempfile.mkdtemp(prefix="save-kills-")
    began = time.monotonic()
    shares = [args.kills // args.jobs + (i < args.kills % args.jobs) for i in range(args.jobs)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda i: worker(args.playtest, shares[i], args.seed * 100 + i,
                                                 args.most_delay, root), range(args.jobs)))
    shutil.rmtree(root, ignore_errors=True)
    faults = [f for r in results for f in r[0]]
    saves = sum(r[1] for r in results)
    in_flight = sum(r[2] for r in results)
    left = [name for r in results for name in r[3]]
    print(f"{args.kills} kills after {saves} finished saves in {time.monotonic() - began:.0f} s: "
          f"{len(faults)} faults; {in_flight} kept the save being written, the others the one before; "
          f"{len(left)} unfinished temporary files left")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
