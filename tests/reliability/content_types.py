#!/usr/bin/env python3
"""Content members of the wrong type: every JSON asset (one of each repeated model kind) is
copied and, one at a time, the first member of each name and type is given a value of another
type (a text becomes a number, a number or a flag a text, a list or an object a number). For
each such copy `--check-content` and a start of the headless game must end with an exit code
(0, 1 or 2), never an abort or a signal, and a refused copy must say where.

    tests/reliability/content_types.py BIN [ASSETS] [--only PATH ...]

Prints the runs and the failures; exits 1 on any failure.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile


def wrong(value):
    if isinstance(value, (bool, int, float)):
        return "x"
    return 5  # a text, a list or an object


def members(document):
    """The path of the first member of each (name, type) in the document."""
    seen = {}

    def walk(node, path):
        if isinstance(node, dict):
            for key, value in node.items():
                seen.setdefault((key, type(value).__name__), path + [key])
                walk(value, path + [key])
        elif isinstance(node, list):
            for i, value in enumerate(node[:4]):
                walk(value, path + [i])

    walk(document, [])
    return list(seen.values())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binary")
    parser.add_argument("assets", nargs="?", default=os.path.join(here, "..", "..", "assets"))
    parser.add_argument("--only", nargs="*", help="asset paths (below the assets folder) to vary")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="hc_content_types.")
    try:
        copy = os.path.join(work, "assets")
        shutil.copytree(args.assets, copy)
        files = []
        for root, _, names in os.walk(args.assets):
            for name in names:
                rel = os.path.relpath(os.path.join(root, name), args.assets)
                if not name.endswith(".json"):
                    continue
                # The 68 role models and 12 weapons share one form: one of each is enough.
                if rel.startswith(("Model/Role/", "Model/Weapon/")) and not rel.endswith("_1.json"):
                    continue
                files.append(rel)
        if args.only:
            files = [f for f in files if f in args.only]
        runs, failures = 0, []
        for rel in sorted(files):
            with open(os.path.join(args.assets, rel), encoding="utf-8") as f:
                original = f.read()
            try:
                document = json.loads(original)
            except ValueError:
                continue
            for path in members(document):
                varied = json.loads(original)
                node = varied
                for step in path[:-1]:
                    node = node[step]
                node[path[-1]] = wrong(node[path[-1]])
                with open(os.path.join(copy, rel), "w", encoding="utf-8") as f:
                    json.dump(varied, f, ensure_ascii=False)
                for mode in (["--check-content"], ["--fresh", "--seconds", "0.3"]):
                    data = os.path.join(work, "data")
                    shutil.rmtree(data, ignore_errors=True)
                    run = subprocess.run([args.binary, "--headless", "--assets", copy, "--data-dir", data] + mode,
                                         capture_output=True, text=True, timeout=120)
                    runs += 1
                    output = run.stdout + run.stderr
                    if run.returncode not in (0, 1, 2) or "terminate called" in output:
                        failures.append("%s %s %s: exit %d %s" % (rel, path, mode[0], run.returncode,
                                                                   output.strip().splitlines()[-1:]))
                    elif run.returncode == 1 and os.path.basename(rel).split(".")[0] not in output:
                        failures.append("%s %s %s: refused without naming the file" % (rel, path, mode[0]))
            with open(os.path.join(copy, rel), "w", encoding="utf-8") as f:
                f.write(original)
        for failure in failures:
            print("FAIL " + failure)
        print("content types: %d files, %d runs, %d failures" % (len(files), runs, len(failures)))
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
