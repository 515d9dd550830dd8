"""What the generators write goes through Outputs, so every one of them takes --check: the same
run into memory, failing with the list of files whose committed content differs from what it
would write (tools/check-generated runs them all, and CI runs that)."""
import argparse
import json
import os
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


class Outputs:
    def __init__(self, check):
        self.check = check
        self.stale = []
        self.count = 0

    def bytes(self, path, data):
        path = os.path.normpath(path)
        self.count += 1
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            return
        self.stale.append(os.path.relpath(path, REPO))
        if not self.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)

    def text(self, path, text):
        self.bytes(path, text.encode("utf-8"))

    def json(self, path, doc, **dump_options):
        """The document as json.dump writes it with ensure_ascii off, and a final newline."""
        self.text(path, json.dumps(doc, ensure_ascii=False, **dump_options) + "\n")

    def finish(self):
        """Prints what happened; the exit status (1 when --check found a stale file)."""
        if self.check:
            for rel in self.stale:
                print("out of date:", rel, file=sys.stderr)
            print(f"{self.count} files, {len(self.stale)} out of date")
            return 1 if self.stale else 0
        for rel in self.stale:
            print("wrote", rel)
        print(f"{self.count} files, {len(self.stale)} written")
        return 0


def parser(doc):
    """An argument parser with --check, for a generator whose description is `doc`."""
    p = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--check", action="store_true",
                   help="write nothing; fail when a committed file differs from what would be written")
    return p
