"""What a program prints on a pseudo-terminal, read as a person reads the screen: each expectation waits for the
output since the last one to match."""
import os
import pty
import re
import select
import signal
import sys
import time


def start(argv, folder, ignore_hangup=False, env=None):
    """argv (its program found on the PATH) run on a new pseudo-terminal, in `folder`, with a UTF-8 locale and `env`
    besides (which may name another locale): its process id and the terminal's end kept here. With ignore_hangup it
    starts with SIGHUP ignored, as under nohup."""
    pid, terminal = pty.fork()
    if pid == 0:
        try:
            os.chdir(folder)
            if ignore_hangup:
                signal.signal(signal.SIGHUP, signal.SIG_IGN)
            os.execvpe(argv[0], argv,
                       {**os.environ, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TERM": "xterm", **(env or {})})
        finally:
            os._exit(127)
    return pid, terminal


class Screen:
    def __init__(self, terminal, program, encoding="utf-8"):
        """What `program` prints on the terminal, read in the terminal's `encoding`."""
        self.terminal = terminal
        self.program = program
        self.encoding = encoding
        self.seen = b""

    def expect(self, pattern, timeout=20):
        """Waits until the output since the last expectation matches `pattern`, and returns that output."""
        deadline = time.monotonic() + timeout
        while True:
            text = self.seen.decode(self.encoding, "replace")
            match = re.search(pattern, text)
            if match:
                self.seen = self.seen[len(text[:match.end()].encode(self.encoding)):]
                return text[:match.end()]
            left = deadline - time.monotonic()
            if left <= 0:
                print(f"FAILED: no {pattern!r} in:\n{text}")
                sys.exit(1)
            ready, _, _ = select.select([self.terminal], [], [], left)
            if ready:
                try:
                    chunk = os.read(self.terminal, 4096)
                except OSError:
                    chunk = b""
                if not chunk:
                    print(f"FAILED: {self.program} ended before {pattern!r}; it printed:\n{text}")
                    sys.exit(1)
                self.seen += chunk

    def rest(self, timeout=20):
        """Waits until the program closes the terminal, and returns what it printed since the last expectation."""
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                print(f"FAILED: {self.program} did not end; it printed:\n{self.seen.decode(self.encoding, 'replace')}")
                sys.exit(1)
            ready, _, _ = select.select([self.terminal], [], [], left)
            if not ready:
                continue
            try:
                chunk = os.read(self.terminal, 4096)
            except OSError:
                chunk = b""
            if not chunk:
                text, self.seen = self.seen.decode(self.encoding, "replace"), b""
                return text
            self.seen += chunk
