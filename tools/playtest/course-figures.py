#!/usr/bin/env python3
"""How far a run goes, ridden by the bot and by the plain ways of using one finger.

Rides one run per seed and way of riding with the scripted player (`autoplay SECONDS RIDING`), from
the home screen of a player who has been through the tutorials, and prints, per way of riding, the
median, least and greatest distance and the sections reached.

    tools/playtest/course-figures.py                    # 20 seeds, the figures of a good course
    tools/playtest/course-figures.py --seeds 2 --limit 150 --slice
    tools/playtest/course-figures.py --ridings bot --result    # XP and level, read after the result screen

--require checks the course's aims: each plain way dies at a median under 600 m, the bot's median is
over 1,500 m and some of its runs reach the volcano. --slice checks what a short ride can show: every
plain way dies within the limit, and on every seed the bot rides further than each of them.
"""

import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess
import sys

RIDINGS = ["never", "hold", "bot"]
# Letting go under water floats the rider up, so the lowest way to ride is never touching at all: lying
# on the sea floor is the same ride, and is not ridden twice.
START = """\
until State_Game_SplashScreen 10
until State_Meta_Main 30
wait 1.5
click MetaUIController.kiroBtn
until State_UI_SelectFastForwardBooster 30
wait 1.2
click BoosterScreenController.continueButton
until State_Level_Kiroing 30
"""
EARNED = ["coins", "gems", "fish", "xp", "chests"]  # what the run's tally holds at its end
LINE = re.compile(r"^autoplay ([^#\n]*)(?:# last hit: (.*))?$", re.M)
# The run's XP is credited on the way home: decline the revive, let the result screen count, go home and
# read the tally's XP and the level it brought the player to.
RESULT = """\
until State_UI_Revive 30
wait 0.5
click ReviveScreenController.closeBtn
until State_UI_Result 5
wait 8
click KiroResultScreenController.continueBtn
until State_Meta_Main 30
wait 4
print LevelCollector.collectedXP
print GameController.metaData.playerXPData.currentLevel
"""
PRINTED = re.compile(r"^(LevelCollector\.collectedXP|GameController\.metaData\.playerXPData\.currentLevel) = (\d+)$",
                     re.M)


def ride(playtest, seed, riding, limit, result=False):
    script = START + f"autoplay {limit} {riding}\n" + (RESULT if result else "")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    done = subprocess.run([playtest, "--veteran", "--seed", str(seed), "-"], input=script, text=True,
                          capture_output=True, env=env, timeout=limit * 4 + 300)
    found = LINE.search(done.stdout)
    if done.returncode != 0 or not found:
        raise RuntimeError(f"seed {seed} {riding}: exit {done.returncode}\n{done.stdout}{done.stderr}")
    fields = dict(item.split("=", 1) for item in found.group(1).split())
    printed = {name.rsplit(".", 1)[1]: int(value) for name, value in PRINTED.findall(done.stdout)}
    if result:
        fields["xp"] = printed["collectedXP"]
    return {"seed": seed, "riding": riding, "distance": float(fields["distance"]), "end": fields["end"],
            "sections": fields["sections"].split(","), "hits": int(fields["hits"]),
            "pickups": int(fields["pickups"]), "seconds": float(fields["seconds"]),
            "earned": {k: int(fields.get(k, 0)) for k in EARNED}, "lastHit": found.group(2) or "",
            "level": printed.get("currentLevel", 0)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--limit", type=float, default=900, help="simulated seconds a ride may last")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--ridings", default=",".join(RIDINGS), help="the ways of riding, comma-separated")
    parser.add_argument("--require", action="store_true", help="check the course's aims")
    parser.add_argument("--slice", action="store_true", help="check what a short ride can show")
    parser.add_argument("--result", action="store_true",
                        help="go home through the result screen, reading the XP credited and the level reached")
    args = parser.parse_args()

    ridings = [r for r in args.ridings.split(",") if r in RIDINGS]
    jobs = [(seed, riding) for seed in range(1, args.seeds + 1) for riding in ridings]
    results = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(ride, args.playtest, s, r, args.limit, args.result) for s, r in jobs]
        for f in futures:
            results.append(f.result())

    print(f"{'riding':<8} {'runs':>4} {'died':>4} {'median m':>9} {'min m':>7} {'max m':>7}  sections reached")
    medians = {}
    for riding in ridings:
        runs = [r for r in results if r["riding"] == riding]
        distances = [r["distance"] for r in runs]
        medians[riding] = statistics.median(distances)
        reached = {}  # runs that entered each section
        for r in runs:
            for s in set(r["sections"]):
                reached[s] = reached.get(s, 0) + 1
        print(f"{riding:<8} {len(runs):>4} {sum(r['end'] == 'died' for r in runs):>4} {medians[riding]:>9.0f} "
              f"{min(distances):>7.0f} {max(distances):>7.0f}  "
              + ", ".join(f"{s} {n}" for s, n in reached.items()))
    # What a run earns, per way of riding.
    print(f"{'riding':<8} " + " ".join(f"{k + ' med (min-max)':>22}" for k in EARNED))
    for riding in ridings:
        runs = [r for r in results if r["riding"] == riding]
        cells = []
        for k in EARNED:
            values = [r["earned"][k] for r in runs]
            cells.append(f"{statistics.median(values):>8.0f} ({min(values)}-{max(values)})")
        print(f"{riding:<8} " + " ".join(f"{c:>22}" for c in cells))
    for r in results:
        earned = " ".join(f"{k} {v}" for k, v in r["earned"].items())
        if args.result:
            earned += f"  level {r['level']}"
        print(f"  seed {r['seed']:>2} {r['riding']:<6} {r['distance']:>6.0f} m  {r['end']:<5} hits {r['hits']} "
              f"pickups {r['pickups']:>3}  {earned}  {'>'.join(r['sections']):<24} {r['lastHit']}")

    faults = []
    if args.require and set(ridings) == set(RIDINGS):
        for riding in ("never", "hold"):
            if medians[riding] >= 600:
                faults.append(f"{riding}: median {medians[riding]:.0f} m, not under 600 m")
            if any(r["end"] != "died" for r in results if r["riding"] == riding):
                faults.append(f"{riding}: not every run ended in death")
        if medians["bot"] <= 1500:
            faults.append(f"bot: median {medians['bot']:.0f} m, not over 1500 m")
        if not any("Volcano" in r["sections"] for r in results if r["riding"] == "bot"):
            faults.append("bot: no run reached the volcano")
    if args.slice and set(ridings) == set(RIDINGS):
        for seed in range(1, args.seeds + 1):
            bot = next(r for r in results if r["seed"] == seed and r["riding"] == "bot")
            for riding in ("never", "hold"):
                plain = next(r for r in results if r["seed"] == seed and r["riding"] == riding)
                if plain["end"] != "died":
                    faults.append(f"seed {seed} {riding}: rode {args.limit:.0f} s without dying")
                if bot["distance"] <= plain["distance"]:
                    faults.append(f"seed {seed}: the bot rode {bot['distance']:.0f} m, {riding} "
                                  f"{plain['distance']:.0f} m")
    for f in faults:
        print("FAULT", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
