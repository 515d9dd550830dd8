#!/usr/bin/env python3
"""A buying player that drives the headless runner through its command stream.

Starts `herocircle --headless --script -` and plays through standard input and output, one
command at a time: each command is written, and its answer read up to the runner's `done N`
line, before the next one is decided. Every game second it reads the state (`dump-state`), buys
the best role it can afford while a slot is free (scrolling the shop as a finger would, then
tapping the card's buy button), and every game minute prints the hero's level. Closing the input
at the end quits the game, which saves.

    tools/stream_player.py build/herocircle --minutes 5 --data-dir /tmp/hc-player

Standard library only; a model for other drivers (bots, balance tools, tests in other languages).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from fractions import Fraction

CARD_WIDTH = 182  # a shop card's width in canvas units (750 x 1334)
CARDS_SHOWN = 4   # cards the shop shows at once
SHOP_Y = 1150     # the shop row's height on the canvas


class Runner:
    """The runner process and its stream: `send` writes one command and returns its answer."""

    def __init__(self, binary, args):
        self.proc = subprocess.Popen([binary, "--headless", "--script", "-"] + args, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.line = 0
        self.failures = []

    def send(self, command):
        """The lines the command answered (records and failures), read up to its `done N`."""
        self.line += 1
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        answer = []
        while True:
            out = self.proc.stdout.readline()
            if not out:
                raise RuntimeError("the runner ended before it answered line %d (%s)" % (self.line, command))
            out = out.rstrip("\n")
            if out == "done %d" % self.line:
                return answer
            if out.startswith("expect failed") or out.startswith("malformed line"):
                self.failures.append(out)
            answer.append(out)

    def state(self):
        for out in self.send("dump-state"):
            if out.startswith("state: "):
                return json.loads(out[len("state: "):])
        raise RuntimeError("dump-state answered no state")

    def close(self):
        """Ends the input (the game quits and saves) and returns the runner's exit code."""
        self.proc.stdin.close()
        rest = self.proc.stdout.read()
        return self.proc.wait(), rest


def read_roles(assets):
    """Per role level: its first price (in gold) and the highest level needed to buy it."""
    roles = {}
    header = None
    with open(os.path.join(assets, "Config", "System", "Role.txt"), encoding="utf-8") as table:
        for row in table:
            cells = row.rstrip("\n").split("\t")
            if row.startswith("//") or len(cells) < 2:
                continue
            if header is None:
                header = cells
                continue
            cell = dict(zip(header, cells))
            level = int(cell["Level"])
            price = Fraction(cell["BaseGold"]) * 10000 ** (int(cell["BaseGoldLevel"]) - 1)
            roles[level] = (int(price), int(cell["BuyPersonLevel"]))
    return roles


class Player:
    """Buys the best role it can afford while a slot is free; keeps the shop scrolled to the
    newest cards it can buy."""

    def __init__(self, runner, roles):
        self.runner = runner
        self.roles = roles
        self.first_shown = 1  # the card the shop shows leftmost, as far as this player scrolled it

    def price(self, state, level):
        bought = state["roleClick"].get(str(level))
        return int(bought) if bought is not None else self.roles[level][0]

    def scroll_to(self, first):
        # Back to the start, then slow strokes to the left (a quick one would coast on).
        for _ in range(3):
            self.runner.send("drag 100 %d 700 %d 0.2" % (SHOP_Y, SHOP_Y))
        self.runner.send("wait 1")
        distance = (first - 1) * CARD_WIDTH
        while distance > 0:
            step = min(distance, 300)
            self.runner.send("drag 650 %d %d %d %.2f" % (SHOP_Y, 650 - step, SHOP_Y, step / 100.0))
            distance -= step
        self.runner.send("wait 1")
        self.first_shown = first

    def step(self):
        state = self.runner.state()
        if state["state"] != "Main":
            return
        # A new level shows its role card over the shop; a player closes it.
        for _ in range(3):
            if "Main_Role" not in state["forms"]:
                break
            self.runner.send("back")
            state = self.runner.state()
        if 0 not in state["field"]:
            return
        gold = int(state["gold"])
        buyable = [lv for lv, (_, need) in self.roles.items() if need <= state["unlock"]]
        if not buyable:
            return
        newest = max(buyable)
        first = max(1, newest - CARDS_SHOWN + 1)
        if first != self.first_shown:
            self.scroll_to(first)
        for level in range(newest, first - 1, -1):
            if level in buyable and self.price(state, level) <= gold:
                self.runner.send("tap Main_View/Content/%d/Btn_Buy" % level)
                after = self.runner.state()
                if int(after["gold"]) < gold:
                    return
                self.first_shown = 0  # the tap missed its card: scroll again next time
                return


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binary", help="the herocircle executable")
    parser.add_argument("--minutes", type=float, default=10, help="game minutes to play")
    parser.add_argument("--data-dir", help="the data folder (default: a new temporary one)")
    parser.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    parser.add_argument("--seed", default="1")
    args = parser.parse_args()
    data = args.data_dir or tempfile.mkdtemp(prefix="hc-player-")
    runner = Runner(args.binary, ["--fresh", "--seed", args.seed, "--data-dir", data, "--assets", args.assets])
    player = Player(runner, read_roles(args.assets))
    runner.send("set-save bGuideFinish true")
    runner.send("wait-shown Main_View 10")
    runner.send("wait 1")  # the shop fills its cards
    start = runner.state()["time"]
    next_report = 60
    while True:
        player.step()
        runner.send("wait 1")
        state = runner.state()
        played = state["time"] - start
        if played >= next_report:
            print("minute %d: level %d, %d roles bought, gold %s" %
                  (next_report // 60, state["unlock"], state["stats"]["nRolesBought"], state["gold"]), flush=True)
            next_report += 60
        if played >= args.minutes * 60:
            break
    code, rest = runner.close()
    for failure in runner.failures:
        print("note: " + failure, file=sys.stderr)
    # A tap that found no card (the shop still filling) is answered as a failure, and the player
    # simply tries again: only a malformed line (2) or a crash is the driver's or the game's fault.
    if code not in (0, 1):
        print("the runner ended with %d %s" % (code, rest.strip()), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
