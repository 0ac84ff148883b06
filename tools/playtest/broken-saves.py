#!/usr/bin/env python3
"""Starts the game on thousands of broken saves: each must reach the home screen.

A real save (a veteran's, with some progress) is bent in many ways: bytes flipped, cut short, pieces
cut out or copied elsewhere, values of the wrong type, huge, negative or fractional numbers, keys
taken away, lists emptied or grown, nesting thousands deep, bad text. The game starts on each, through
its ordinary start, and must reach the home screen with no failed command and no logged error, and
leave a whole save document behind when it quits.

    tools/playtest/broken-saves.py                     # 5,000 saves (make broken-saves)
    tools/playtest/broken-saves.py --saves 50          # what CI runs
    tools/playtest/broken-saves.py --keep /tmp/broken  # writes each failing save there
"""

import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

ENV = dict(os.environ, SDL_AUDIODRIVER="dummy")
HOME = "until State_Game_Meta 30\nwait 1\n"
PROGRESS = """until State_Meta_Main 30
set GameController.metaData.allCurrencies[0].availableAmount 12345
set GameController.metaData.allCurrencies[1].availableAmount 678
set GameController.data.numberOfRounds 9
set GameController.data.highScoreDistance 1234.5
set GameController.metaData.allCustomHeads[1].collectedShards 3
set GameController.metaData.allSavedChestSlots[0].isEmpty false
set GameController.metaData.allSavedChestSlots[0].type 2
"""
KEYS = ["appVersion", "metaSaveData", "fridge", "playerXP", "gameSaveData", "allGameplays",
        "levelCollector", "allCurrencies", "allCharacters", "allCustomHeads", "allCustomUpperBodies",
        "allCustomLowerBodies", "allCustomBoards", "allSpecialDeals"]
ODD_VALUES = [None, True, False, 0, -1, 1, 2**31 - 1, -2**31, 2**31, 2**63, -2**63 - 1, 10**40, 1e300,
              -1e308, 0.5, -0.0, 3.75, "", "x", "7", "true", "\u0000", "\ud7ff\u00e9\u2603", "a" * 100000,
              [], [1, 2], {}, {"a": 1}]


def nodes(value, path=()):
    """Every place in the document, as a path of keys and indices."""
    yield path
    if isinstance(value, dict):
        for key, item in value.items():
            yield from nodes(item, path + (key,))
    elif isinstance(value, list):
        for i, item in enumerate(value):
            yield from nodes(item, path + (i,))


def replace(doc, path, new):
    if not path:
        return new
    parent = doc
    for step in path[:-1]:
        parent = parent[step]
    parent[path[-1]] = new
    return doc


def at(doc, path):
    for step in path:
        doc = doc[step]
    return doc


def deep(depth, rnd):
    opener, closer = rnd.choice([("[", "]"), ('{"a":', "}")])
    return opener * depth + "1" + closer * rnd.choice([depth, depth // 2, 0])


# Each takes the good save's text and a random generator and gives broken bytes.
def flip_bytes(text, rnd):
    data = bytearray(text.encode())
    for _ in range(rnd.choice([1, 1, 2, 4, 16, 200])):
        data[rnd.randrange(len(data))] = rnd.randrange(256)
    return bytes(data)


def cut_short(text, rnd):
    return text.encode()[:rnd.randrange(len(text))]


def splice(text, rnd):
    data = text.encode()
    a, b = sorted(rnd.randrange(len(data)) for _ in range(2))
    c = rnd.randrange(len(data))
    if rnd.random() < 0.5:
        return data[:a] + data[b:]  # a piece cut out
    return data[:c] + data[a:b] + data[c:]  # a piece copied elsewhere


def odd_value(text, rnd):
    doc = json.loads(text)
    for _ in range(rnd.choice([1, 1, 3, 10])):
        path = rnd.choice(list(nodes(doc)))
        doc = replace(doc, path, rnd.choice(ODD_VALUES))
    return json.dumps(doc, indent=rnd.choice([None, 4])).encode()


def huge_number(text, rnd):
    doc = json.loads(text)
    numbers = [p for p in nodes(doc) if p and isinstance(at(doc, p), (int, float))
               and not isinstance(at(doc, p), bool)]
    for _ in range(rnd.choice([1, 5, 50])):
        path = rnd.choice(numbers)
        doc = replace(doc, path, rnd.choice([10**rnd.randrange(10, 400), -10**rnd.randrange(10, 400),
                                             2**rnd.randrange(31, 65) - rnd.randrange(2), 1e308,
                                             -rnd.randrange(1, 10**6), rnd.random() * 1e9]))
    return json.dumps(doc, indent=4).encode()


def drop_keys(text, rnd):
    doc = json.loads(text)
    for _ in range(rnd.choice([1, 2, 5])):
        maps = [p for p in nodes(doc) if isinstance(at(doc, p), dict) and at(doc, p)]
        if not maps:
            break
        parent = at(doc, rnd.choice(maps))
        del parent[rnd.choice(list(parent))]
    return json.dumps(doc, indent=4).encode()


def resize_lists(text, rnd):
    doc = json.loads(text)
    lists = [p for p in nodes(doc) if isinstance(at(doc, p), list)]
    for _ in range(rnd.choice([1, 3])):
        items = at(doc, rnd.choice(lists))
        if rnd.random() < 0.4 or not items:
            del items[rnd.randrange(len(items) + 1):]
        else:
            items.extend([rnd.choice(items)] * rnd.choice([1, 10, 5000]))
    return json.dumps(doc, indent=4).encode()


def nest_deep(text, rnd):
    doc = json.dumps(json.loads(text), indent=4)
    where = rnd.choice(["top", "value"])
    depth = rnd.choice([100, 1000, 10000, 100000])
    if where == "top":
        return deep(depth, rnd).encode()
    marker = '"availableAmount": '
    i = doc.find(marker) + len(marker)
    j = i + len(doc[i:].split(",", 1)[0].split("\n", 1)[0])
    return (doc[:i] + deep(depth, rnd) + doc[j:]).encode()


def bad_text(text, rnd):
    data = text.encode()
    i = rnd.randrange(len(data))
    junk = rnd.choice([b"\xef\xbb\xbf", b"\xff\xfe", b"\x00" * 64, b"\xc3\x28", b"\\u0000", b'"\\ud800"',
                       b"NaN", b"Infinity", b"-", b"1e99999", b"//", b"/*", b",", b"}", b"]", b'"'])
    if rnd.random() < 0.3:
        return junk + data
    return data[:i] + junk + data[i:]


def other_documents(text, rnd):
    return rnd.choice([b"", b" \n\t", b"null", b"[]", b"{}", b"0", b'"0.0.1"', b'{"appVersion":"0.0.1"}',
                       b'{"appVersion":"0.0.1","appVersion":"0.0.2"}', b'{"appVersion":1}',
                       text.encode() * 2, text.encode() + b"garbage", b"\x00" * len(text)])


MUTATIONS = [flip_bytes, cut_short, splice, odd_value, huge_number, drop_keys, resize_lists, nest_deep,
             bad_text, other_documents]


def run(playtest, folder, script, veteran=False):
    args = [playtest, "--data-dir", folder] + (["--veteran"] if veteran else []) + ["-"]
    try:
        done = subprocess.run(args, input=script, text=True, capture_output=True, env=ENV, timeout=180)
    except subprocess.TimeoutExpired:
        return -1, "it did not finish within 180 s"
    except OSError as e:
        return -1, f"it could not be started: {e}"
    return done.returncode, done.stdout + done.stderr


def whole_document(folder):
    try:
        with open(os.path.join(folder, "SaveData.json"), encoding="utf-8") as f:
            keys = list(json.load(f))
    except (OSError, ValueError) as e:
        return f"the save it left cannot be read: {e}"
    return "" if keys == KEYS else f"the save it left has the keys {keys}"


def try_one(playtest, good, index, seed, root, keep):
    rnd = random.Random(f"{seed}-{index}")
    mutation = MUTATIONS[index % len(MUTATIONS)]
    broken = mutation(good, rnd)
    folder = tempfile.mkdtemp(prefix=f"{index}-", dir=root)
    with open(os.path.join(folder, "SaveData.json"), "wb") as f:
        f.write(broken)
    status, output = run(playtest, folder, HOME)
    fault = f"exit {status}:\n{output}" if status != 0 else whole_document(folder)
    shutil.rmtree(folder, ignore_errors=True)
    if fault and keep:
        os.makedirs(keep, exist_ok=True)
        with open(os.path.join(keep, f"{index}-{mutation.__name__}.json"), "wb") as f:
            f.write(broken)
    return mutation.__name__, fault


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default="build/release/playtest")
    parser.add_argument("--saves", type=int, default=5000)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="a folder for the saves that fail")
    parser.add_argument("--progress", type=int, default=0, help="say how far it is every so many saves")
    args = parser.parse_args()

    # In memory where there is room: the saves need no disk, and the starts go faster without one.
    root = tempfile.mkdtemp(prefix="broken-saves-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    began = time.monotonic()
    good_folder = os.path.join(root, "good")
    os.makedirs(good_folder)
    status, output = run(args.playtest, good_folder, PROGRESS, veteran=True)
    if status != 0:
        print(f"no save to break: {output}", file=sys.stderr)
        return 1
    with open(os.path.join(good_folder, "SaveData.json"), encoding="utf-8") as f:
        good = f.read()

    faults = {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(try_one, args.playtest, good, i, args.seed, root, args.keep)
                   for i in range(args.saves)]
        for i, future in enumerate(futures):
            name, fault = future.result()
            if fault:
                faults.setdefault(name, []).append(f"save {i} ({name}): {fault}")
            if args.progress and (i + 1) % args.progress == 0:
                failed = sum(len(v) for v in faults.values())
                print(f"{i + 1} saves in {time.monotonic() - began:.0f} s, {failed} failed", flush=True)
    shutil.rmtree(root, ignore_errors=True)
    failed = sum(len(v) for v in faults.values())
    print(f"{args.saves} broken saves in {time.monotonic() - began:.0f} s: {args.saves - failed} started, "
          f"{failed} did not")
    for name, found in sorted(faults.items()):
        print(f"{name}: {len(found)} failed; the first: {found[0]}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
