#!/usr/bin/env python3
"""What the game costs: frame times, drawing, its first frame and its memory, against their budgets.

    tools/bench/bench.py [--build build/release] [--repeat 3] [--seeds 1,2] [--out build/bench]

Runs, in order:
  1. the engine's micro-benchmarks (kiro_bench);
  2. without drawing: the scripted player's bot rides one run per seed through the beach, the wrecks and
     the volcano (6 minutes: the volcano begins near 5,000 m), its rider unhittable so that every run
     gets there, writing the finger it gave; that ride is then replayed from the finger alone, without
     the bot's thinking between the frames, to the same state, and the replayed frames' processor and
     wall-clock times are taken from the start of the run to its end (new segments included);
  3. drawn: a ride on one seed in a real 1280x720 window under Xvfb, on Mesa's software renderer
     with LP_NUM_THREADS=8, a third of it in each section (the debug key N moves the run on to the
     next), the bot's finger replayed without the bot as above: every frame's host time with drawing
     and presenting, the peak resident memory, the most
     draw calls and overdraw of any frame, and how many frames had art still being rasterised;
  4. start: the game's first frame and resident memory against an empty window opened the same way
     (empty-window), under the same Xvfb.
Each measurement is taken --repeat times and the best is kept (the machine may be shared); all are
printed. The figures go to OUT/figures.json. Exit status 1 when a budget is missed.
"""

import argparse
import json
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Budgets.
MEAN_MS = 1000 / 60 / 100  # a hundred times real time at 60 frames a second
P999_MS = 2.0
DRAW_CALLS = 40
OVERDRAW = 2.5
DRAWN_MS = 1000 / 60  # a steady 60 frames a second
FIRST_FRAME_FACTOR = 2.0
RSS_ABOVE_MIB = 100

SIZE = "1280x720"
CHUNK = 20  # seconds of riding between re-arming the rider's shield (a geyser clears it)
START = """\
until State_Game_SplashScreen 10
set GameController.data.isMetaKiroTutorialPlayed true
set GameController.data.isMetaChestTutorialPlayed true
until State_Meta_Main 30
wait 1.5
set GameController.data.isOnWaveTutorialPlayed true
click MetaUIController.kiroBtn
until State_UI_SelectFastForwardBooster 30
wait 1.2
click BoosterScreenController.continueButton
until State_Level_Kiroing 30
stats
"""
AUTOPLAY = re.compile(r"^autoplay (.*?)(?: #.*)?$", re.M)


def ride_script(seconds, sections=1):
    """The bot rides `seconds` in all; with sections > 1, the debug key N moves the run on to the next
    section at even intervals (a drawn frame costs too much to ride all the way there)."""
    per = [f"set KiroerController.isHitable false\nautoplay {CHUNK}\n"] * max(1, int(seconds / sections // CHUNK))
    return START + "key N\n".join("".join(per) for _ in range(sections)) + "stats\n"


def peak_rss_mib(pid, peak):
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return max(peak, int(line.split()[1]) / 1024)
    except OSError:
        pass
    return peak


def run(cmd, env=None, stdin=None, timeout=1800):
    """Runs a command to its end; returns (exit status, stdout, stderr, peak resident MiB)."""
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        p = subprocess.Popen(cmd, env=env, stdin=subprocess.PIPE if stdin else None, stdout=out, stderr=err,
                             text=True)
        if stdin:
            p.stdin.write(stdin)
            p.stdin.close()
        peak, end = 0.0, time.monotonic() + timeout
        while p.poll() is None:
            peak = peak_rss_mib(p.pid, peak)
            if time.monotonic() > end:
                p.kill()
                p.wait()
                raise RuntimeError(f"{cmd[0]} took longer than {timeout} s")
            time.sleep(0.05)
        out.seek(0)
        err.seek(0)
        return p.returncode, out.read(), err.read(), peak


def stats_lines(text):
    return [json.loads(line) for line in text.splitlines() if line.startswith('{"frames"')]


def sections(text):
    seen = []
    for m in AUTOPLAY.finditer(text):
        fields = dict(item.split("=", 1) for item in m.group(1).split() if "=" in item)
        for s in fields.get("sections", "none").split(","):
            if s != "none" and s not in seen:
                seen.append(s)
    return seen


def ride(args, seed, env, window, inputs=()):
    cmd = [args.playtest, "--veteran", "--seed", str(seed), "--size", SIZE] + (["--window"] if window else [])
    cmd += list(inputs)
    script = ride_script(args.drawn_seconds, 3) if window else ride_script(args.seconds)
    status, out, err, peak = run(cmd + ["-"], env=env, stdin=script)
    found = stats_lines(out)
    if status != 0 or len(found) < 2:
        raise RuntimeError(f"the ride on seed {seed} failed ({status}):\n{out}{err}")
    figures = found[-1]
    figures.update(seed=seed, sections=sections(out), peakRssMiB=round(peak, 1))
    return figures


class Xvfb:
    """A virtual screen of our own, on a free display number."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


def first_frame(cmd, env, log, lines, seconds):
    """Seconds from the start of `cmd` until `log` has `lines` lines, and its peak resident MiB."""
    if os.path.exists(log):
        os.remove(log)
    begin = time.monotonic()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    shown, peak = None, 0.0
    end = begin + seconds
    while time.monotonic() < end and p.poll() is None:
        if shown is None and os.path.exists(log):
            with open(log, encoding="utf-8") as f:
                if sum(1 for _ in f) >= lines:
                    shown = time.monotonic() - begin
        peak = peak_rss_mib(p.pid, peak)
        time.sleep(0.001 if shown is None else 0.05)
    if p.poll() is None:
        p.send_signal(signal.SIGTERM)
    try:
        p.wait(30)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
    if shown is None:
        raise RuntimeError(f"{cmd[0]} showed no frame: {p.stderr.read()}")
    return shown, peak


def load():
    return os.getloadavg()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--seconds", type=float, default=360, help="simulated seconds of riding")
    parser.add_argument("--drawn-seconds", type=float, default=120,
                        help="simulated seconds of the drawn ride, split over the three sections")
    parser.add_argument("--out", default="build/bench")
    parser.add_argument("--skip", default="", help="comma-separated steps to leave out: micro,headless,drawn,start")
    args = parser.parse_args()
    args.playtest = os.path.join(args.build, "playtest")
    skip = set(filter(None, args.skip.split(",")))
    os.makedirs(args.out, exist_ok=True)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    report = {"machine": {"cpus": os.cpu_count(), "cpu": cpu_name(), "loadAtStart": load()}}
    missed = []

    def check(name, value, bound, ok):
        line = f"  {name}: {value} (budget {bound}) {'ok' if ok else 'MISSED'}"
        print(line, flush=True)
        if not ok:
            missed.append(line.strip())

    if "micro" not in skip:
        print("== engine micro-benchmarks", flush=True)
        subprocess.run([os.path.join(args.build, "kiro_bench")], check=True)

    if "headless" not in skip:
        print(f"== without drawing: {args.seconds:.0f} s of riding per seed, best of {args.repeat}", flush=True)
        headless = []
        for seed in [int(s) for s in args.seeds.split(",")]:
            # The bot's planning runs between the frames and takes most of the process's time; it leaves
            # the caches full of its own data, so frames timed under it cost about twice what the game's
            # do. Its finger is kept and the ride replayed without it, to the same state.
            finger = os.path.join(args.out, f"finger-{seed}.txt")
            bot = ride(args, seed, env, window=False, inputs=["--save-inputs", finger])
            print(f"  seed {seed}, under the bot: {bot['frames']} frames; processor time: mean "
                  f"{bot['cpuMeanMs']:.4f} ms, p99.9 {bot['cpuP999Ms']:.3f} ms; sections "
                  f"{','.join(bot['sections'])}", flush=True)
            tries = []
            for _ in range(args.repeat):
                f = ride(args, seed, env, window=False, inputs=["--replay-inputs", finger])
                if f["stateHash"] != bot["stateHash"] or f["frames"] != bot["frames"]:
                    raise RuntimeError(f"the replay of seed {seed} ended in state {f['stateHash']} after "
                                       f"{f['frames']} frames, the bot's ride in {bot['stateHash']} after "
                                       f"{bot['frames']}")
                f["load"] = load()[0]
                f["sections"] = bot["sections"]
                tries.append(f)
                print(f"  seed {seed}: {f['frames']} frames; processor time: mean {f['cpuMeanMs']:.4f} ms, p99.9 "
                      f"{f['cpuP999Ms']:.3f} ms, max {f['cpuMaxMs']:.3f} ms; wall clock: mean {f['meanMs']:.4f} ms, "
                      f"p99.9 {f['p999Ms']:.3f} ms, max {f['maxMs']:.3f} ms; sections {','.join(f['sections'])}, "
                      f"peak {f['peakRssMiB']:.0f} MiB, load {f['load']:.1f}", flush=True)
            best = min(tries, key=lambda f: (f["cpuMeanMs"], f["cpuP999Ms"]))
            best["tries"] = [{k: t[k] for k in ("cpuMeanMs", "cpuP999Ms", "meanMs", "p999Ms", "maxMs", "load")}
                             for t in tries]
            best["underTheBot"] = {k: bot[k] for k in ("cpuMeanMs", "cpuP999Ms", "meanMs", "p999Ms", "stateHash")}
            headless.append(best)
        report["headless"] = headless
        # Judged on the frames' processor time, which other programs on a shared machine do not stretch;
        # the wall clock's figures are printed beside it.
        worst_mean = max(f["cpuMeanMs"] for f in headless)
        worst_p999 = max(f["cpuP999Ms"] for f in headless)
        check("mean frame, ms of processor time", f"{worst_mean:.4f} ({1000 / 60 / worst_mean:.0f} x real time)",
              f"{MEAN_MS:.3f}", worst_mean <= MEAN_MS)
        check("99.9 % of frames under, ms of processor time", f"{worst_p999:.3f}", P999_MS, worst_p999 <= P999_MS)
        check("sections ridden", ",".join(sorted({s for f in headless for s in f["sections"]})), "all three",
              all(len(f["sections"]) >= 3 for f in headless))

    if not ({"drawn", "start"} <= skip):
        screen = Xvfb()
        xenv = dict(env, DISPLAY=screen.display, SDL_VIDEODRIVER="x11", LP_NUM_THREADS="8",
                    LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe")
        try:
            if "drawn" not in skip:
                seed = int(args.seeds.split(",")[0])
                print(f"== drawn at {SIZE} under Xvfb, llvmpipe with 8 threads: seed {seed}, best of {args.repeat}",
                      flush=True)
                # As without drawing, the bot rides once and its finger is replayed for the figures: the
                # replay's memory and frames are the game's own, without the bot's data and thinking. Art
                # arrives at other frames in each drawn ride, so a replay need not end in the bot's state.
                finger = os.path.join(args.out, f"finger-drawn-{seed}.txt")
                bot = ride(args, seed, xenv, window=True, inputs=["--save-inputs", finger])
                print(f"  under the bot: {bot['drawnFrames']} frames, mean {bot['drawnMeanMs']:.2f} ms, peak "
                      f"{bot['peakRssMiB']:.0f} MiB", flush=True)
                tries = []
                for _ in range(args.repeat):
                    f = ride(args, seed, xenv, window=True, inputs=["--replay-inputs", finger])
                    f["load"] = load()[0]
                    tries.append(f)
                    print(f"  {f['drawnFrames']} frames, mean {f['drawnMeanMs']:.2f} ms, p99.9 "
                          f"{f['drawnP999Ms']:.2f} ms, max {f['drawnMaxMs']:.2f} ms, draw calls up to "
                          f"{f['mostDrawCalls']}, overdraw up to {f['mostOverdraw']:.2f}, art pending in "
                          f"{f['artPendingFrames']} frames, sections {','.join(f['sections'])}, "
                          f"peak {f['peakRssMiB']:.0f} MiB, load {f['load']:.1f}", flush=True)
                best = min(tries, key=lambda f: f["drawnP999Ms"])
                best["tries"] = [{k: t[k] for k in ("drawnMeanMs", "drawnP999Ms", "drawnMaxMs", "peakRssMiB",
                                                    "load")}
                                 for t in tries]
                best["underTheBot"] = {k: bot[k] for k in ("drawnMeanMs", "drawnP999Ms", "peakRssMiB")}
                report["drawn"] = best
                check("most draw calls in a frame", best["mostDrawCalls"], DRAW_CALLS,
                      best["mostDrawCalls"] <= DRAW_CALLS)
                check("most overdraw in a frame", f"{best['mostOverdraw']:.2f}", OVERDRAW,
                      best["mostOverdraw"] <= OVERDRAW)
                check("99.9 % of drawn frames under, ms", f"{best['drawnP999Ms']:.2f}", f"{DRAWN_MS:.1f}",
                      best["drawnP999Ms"] <= DRAWN_MS)
            if "start" not in skip:
                print(f"== start against an empty window, best of {args.repeat}", flush=True)
                start = start_figures(args, xenv)
                report["start"] = start
                check("first frame, s", f"{start['game']['firstFrameS']:.3f} against "
                      f"{start['empty']['firstFrameS']:.3f}", f"{FIRST_FRAME_FACTOR:.0f} x",
                      start["game"]["firstFrameS"] <= FIRST_FRAME_FACTOR * start["empty"]["firstFrameS"])
                rss = max(start["game"]["rssMiB"], report.get("drawn", {}).get("peakRssMiB", 0))
                check("resident memory above the empty window, MiB",
                      f"{rss - start['empty']['rssMiB']:.0f} ({rss:.0f} against {start['empty']['rssMiB']:.0f})",
                      RSS_ABOVE_MIB, rss - start["empty"]["rssMiB"] <= RSS_ABOVE_MIB)
        finally:
            screen.close()

    report["machine"]["loadAtEnd"] = load()
    report["missed"] = missed
    with open(os.path.join(args.out, "figures.json"), "w", encoding="utf-8") as f:
        json.dump(report, f, indent=1)
    print(f"figures in {os.path.join(args.out, 'figures.json')}; "
          + ("every budget met" if not missed else f"{len(missed)} budget(s) missed"))
    return 1 if missed else 0


def start_figures(args, xenv):
    data = tempfile.mkdtemp(prefix="nomki-kiro-bench-")
    log = os.path.join(data, "frames.txt")
    try:
        empty_cmd = [os.path.join(args.build, "empty-window"), "--size", SIZE, "--frame-log", log, "--seconds", "8"]
        renderer = subprocess.run(empty_cmd[:-2] + ["0.5"], env=xenv, capture_output=True, text=True).stdout.strip()
        print(f"  {renderer}", flush=True)
        figures = {"renderer": renderer.removeprefix("renderer: ")}
        for name, cmd, lines in [
            ("empty", empty_cmd, 1),
            # A new player's first start, to the home screen. The frame log's line for a frame is written
            # before it is drawn, so frame 1 has been presented when line 2 appears.
            ("game", [os.path.join(args.build, "nomki-kiro"), "--size", SIZE, "--frame-log", log], 2),
        ]:
            tries = []
            for _ in range(args.repeat):
                home = os.path.join(data, "save")
                shutil.rmtree(home, ignore_errors=True)
                full = cmd + (["--data-dir", home] if name == "game" else [])
                shown, peak = first_frame(full, xenv, log, lines, 8 if name == "empty" else 15)
                tries.append({"firstFrameS": shown, "rssMiB": peak, "load": load()[0]})
                print(f"  {name}: first frame after {shown * 1000:.0f} ms, peak {peak:.0f} MiB, "
                      f"load {load()[0]:.1f}", flush=True)
            figures[name] = {"firstFrameS": min(t["firstFrameS"] for t in tries),
                             "rssMiB": statistics.median(t["rssMiB"] for t in tries), "tries": tries}
        return figures
    finally:
        shutil.rmtree(data, ignore_errors=True)


def cpu_name():
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown"


if __name__ == "__main__":
    sys.exit(main())
