#!/usr/bin/env python3
"""The runner's command stream (--script -) driven through a pipe, as another program drives it.

Each command is written only after the answer to the one before has arrived (a runner that read
ahead, or answered only at the end of its input, never answers and the test times out); a dump
after a wait shows the game time moved on; a failed expect is answered and the game goes on; a
malformed line is answered and skipped; closing the input saves. Usage: stream_test.py BIN WORK
"""
import json
import os
import select
import shutil
import subprocess
import sys

TIMEOUT = 60  # seconds a single answer may take


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Stream:
    def __init__(self, binary, data):
        self.proc = subprocess.Popen([binary, "--headless", "--fresh", "--seed", "5", "--clock",
                                      "2026-12-23 10:00:00", "--data-dir", data, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.line = 0
        self.pending = b""

    def readline(self):
        while b"\n" not in self.pending:
            ready, _, _ = select.select([self.proc.stdout], [], [], TIMEOUT)
            if not ready:
                fail("no answer to line %d within %d s (the input is still open)" % (self.line, TIMEOUT))
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                fail("the runner ended before it answered line %d" % self.line)
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode("utf-8")

    def send(self, command):
        self.line += 1
        self.proc.stdin.write((command + "\n").encode("utf-8"))
        self.proc.stdin.flush()
        answer = []
        while True:
            out = self.readline()
            if out == "done %d" % self.line:
                return answer
            answer.append(out)

    def state(self):
        answer = self.send("dump-state")
        if len(answer) != 1 or not answer[0].startswith("state: "):
            fail("dump-state answered %r" % answer)
        return json.loads(answer[0][len("state: "):])


def main():
    binary, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    data = os.path.join(work, "data")
    s = Stream(binary, data)

    # Answered line by line: a set-up line and a comment answer only their "done".
    for command in ("set-save bGuideFinish true", "# a comment", ""):
        answer = s.send(command)
        if answer:
            fail("%r answered %r" % (command, answer))
    s.send("wait-shown Main_View 10")
    before = s.state()["time"]
    s.send("wait 2.5")
    after = s.state()
    if not after["time"] - before > 2.4:
        fail("the time went from %s to %s over wait 2.5" % (before, after["time"]))

    # A failed expect is answered with its line and the game goes on.
    answer = s.send("expect-state gold 1")
    if answer != ["expect failed at line %d: gold is %s, expected 1" % (s.line, after["gold"])]:
        fail("the failed expect answered %r" % answer)
    s.send("wait 1")
    if not s.state()["time"] > after["time"] + 0.9:
        fail("the game did not go on after a failed expect")

    # Malformed lines are answered and skipped.
    for command, error in (("no-such-command", 'unknown command "no-such-command"'),
                           ("wait 1e300", "wait 1e300 ("),
                           ("wait", "wait")):
        answer = s.send(command)
        if len(answer) != 1 or not answer[0].startswith("malformed line %d: %s" % (s.line, error)):
            fail("%r answered %r" % (command, answer))
    answer = s.send("expect-state state Main")
    if answer:
        fail("the game did not go on after a malformed line: %r" % answer)

    # A change nothing has saved yet, then the end of the input: the quit saves it.
    s.send("set-save Stone 77")
    s.proc.stdin.close()
    rest = s.proc.stdout.read().decode("utf-8")
    code = s.proc.wait(timeout=TIMEOUT)
    if code != 2:
        fail("the runner ended with %d, expected 2 (malformed lines were sent): %s" % (code, rest))
    check = subprocess.run([binary, "--headless", "--data-dir", data, "--script", "-"], input=b"expect-save Stone 77\n",
                           capture_output=True, timeout=TIMEOUT)
    if check.returncode != 0 or b"done 1" not in check.stdout:
        fail("closing the input did not save: %s" % check.stdout.decode("utf-8"))
    print("stream: %d lines answered one at a time" % s.line)


if __name__ == "__main__":
    main()
