#!/usr/bin/env python3
"""Checks what the compiler does not: formatting, clang-tidy's findings, and who may include what.

    engine/      the standard library, glm and fmt in its headers; anything inside its .cpp files
    backends/    the engine; its local/ implementations may use their own libraries in .cpp files
    the game     the standard library, engine headers, back-end interfaces and each other, nothing else
"""
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = ["core", "world", "rider", "creatures", "screens", "meta", "online"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def sources(*folders):
    for folder in folders:
        base = os.path.join(ROOT, folder)
        for dirpath, _, files in os.walk(base):
            for f in sorted(files):
                if f.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, f)


def is_standard(name):
    # <vector>, <cstdint>, <sys/stat.h> ... : the language's and the system's own headers.
    return "/" not in name and not name.endswith(".hpp") or name.startswith("sys/")


def include_faults():
    faults = []
    for path in sources("src"):
        rel = os.path.relpath(path, os.path.join(ROOT, "src"))
        area = rel.split(os.sep)[0]
        header = path.endswith(".h")
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quote, name = m.groups()
                where = f"src/{rel}:{number}"
                top = name.split("/")[0]
                if area == "engine":
                    if quote == '"' and top != "engine":
                        faults.append(f"{where}: the engine includes only itself, not {name}")
                    elif header and quote == "<" and not (is_standard(name) or top in ("glm", "fmt")):
                        faults.append(f"{where}: an engine header exposes {name}; keep it in the .cpp")
                elif area == "backends":
                    if quote == '"' and top not in ("engine", "backends"):
                        faults.append(f"{where}: back ends use only the engine, not {name}")
                    elif quote == "<" and not is_standard(name) and (header or "local" not in rel.split(os.sep)):
                        faults.append(f"{where}: {name} belongs inside a local/ implementation file")
                elif area in GAME:
                    if quote == "<" and not is_standard(name):
                        faults.append(f"{where}: the game includes no third-party header ({name})")
                    elif quote == '"' and top not in ["engine", "backends"] + GAME:
                        faults.append(f"{where}: the game may not include {name}")
                    elif quote == '"' and name.startswith("backends/local/"):
                        faults.append(f"{where}: the game talks to back-end interfaces, not {name}")
    return faults


def format_faults():
    files = list(sources("src", "tools", "tests", "benchmarks"))
    out = subprocess.run(["clang-format-19", "--dry-run", "--Werror"] + files, capture_output=True, text=True)
    if out.returncode == 0:
        return []
    names = sorted({l.split(":")[0] for l in out.stderr.splitlines() if ": error:" in l})
    return [f"{os.path.relpath(n, ROOT)}: not formatted (make format)" for n in names]


def tidy_faults():
    db = os.path.join(ROOT, "build", "release")
    if not os.path.exists(os.path.join(db, "compile_commands.json")):
        return ["build/release/compile_commands.json is missing: configure the release preset first"]
    files = [p for p in sources("src", "tools") if p.endswith(".cpp")]

    def run(path):
        r = subprocess.run(["clang-tidy-19", "-p", db, "--quiet", path], capture_output=True, text=True)
        found = [l for l in r.stdout.splitlines() if "warning:" in l or "error:" in l]
        if r.returncode != 0 and not found:
            found = [f"{path}: clang-tidy failed: {(r.stderr or r.stdout).strip()[:300]}"]
        return found

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = pool.map(run, files)
    return sorted({l.replace(ROOT + "/", "") for r in results for l in r})


def main():
    faults = include_faults() + format_faults()
    if "--no-tidy" not in sys.argv:
        faults += tidy_faults()
    for f in faults:
        print(f)
    print(f"lint: {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
