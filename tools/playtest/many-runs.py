#!/usr/bin/env python3
"""Plays run after run in one game and checks that nothing piles up.

Home, a run ridden by the bot, a death, the result screen, home again: after each run, back on the
home screen, the scripted player's `stats` gives the object count and the resident memory. After the
last run, the object count must be that after the first, and the resident memory within 5 MiB of it.

    tools/playtest/many-runs.py                    # 50 runs (make many-runs)
    tools/playtest/many-runs.py --runs 3 --ride 15 --objects-only   # what CI runs
"""

import argparse
import json
import os
import subprocess
import sys
import time

START = """\
until State_Game_SplashScreen 10
until State_Meta_Main 30
wait 1.5
"""
# The bot rides a while, so that segments, creatures and pickups come and go; then the rider lets go of
# the wave until it dies, declines the revive, and skips the result screen's count. Once every chest slot
# is full, the way home stops at granny's word on it until the screen is tapped; the tap lands on the sky
# when she is not there.
RUN = """\
click MetaUIController.kiroBtn
until State_UI_SelectFastForwardBooster 30
wait 1.2
click BoosterScreenController.continueButton
until State_Level_Kiroing 30
autoplay {ride} bot
autoplay 300 never
until State_UI_Revive 30
wait 0.5
click ReviveScreenController.closeBtn
until State_UI_Result 5
wait 1
click KiroResultScreenController.skipBtn
wait 1
click KiroResultScreenController.continueBtn
wait 5
tap 0.5 0.8
until State_Meta_Main 30
wait 6
stats
"""
MOST_MIB = 5.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("--ride", type=float, default=40, help="seconds the bot rides each run")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--objects-only", action="store_true",
                        help="check the object count only (a sanitised build's memory says nothing)")
    args = parser.parse_args()

    script = START + "".join(RUN.format(ride=args.ride) for _ in range(args.runs))
    began = time.monotonic()
    done = subprocess.run([args.playtest, "--veteran", "--seed", str(args.seed), "-"], input=script,
                          text=True, capture_output=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    stats = [json.loads(line) for line in done.stdout.splitlines() if line.startswith('{"frames"')]
    if done.returncode != 0 or len(stats) != args.runs:
        print(f"exit {done.returncode} after {len(stats)} runs\n{done.stdout}{done.stderr}", file=sys.stderr)
        return 1
    objects = [s["objects"] for s in stats]
    rss = [s["rssMiB"] for s in stats]
    print(f"{args.runs} runs in {time.monotonic() - began:.0f} s")
    print("objects after each run: " + " ".join(map(str, objects)))
    print("resident MiB after each run: " + " ".join(f"{r:.1f}" for r in rss))
    faults = []
    if objects[-1] != objects[0]:
        faults.append(f"{objects[-1]} objects after the last run, {objects[0]} after the first")
    if not args.objects_only and rss[-1] - rss[0] > MOST_MIB:
        faults.append(f"{rss[-1]:.1f} MiB after the last run, {rss[0]:.1f} MiB after the first")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
