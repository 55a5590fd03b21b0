"""What korvelcad printed of a run's dialogs (the run's stdout.txt, where each control a dialog shows prints as
"  ID: text"): the checkers read the values a user saw."""
import sys
from pathlib import Path


def fail(what):
    print(f"FAILED: {what}")
    sys.exit(1)


def printed(run):
    return (Path(run) / "stdout.txt").read_text(encoding="utf-8").splitlines()


def shown(lines, control, after, before):
    """The texts control `control` printed between the first line `after` and the next line `before` (each a whole
    printed line), and the index of that `before` line, so that a later call can go on from there."""
    try:
        start = lines.index(after)
        end = lines.index(before, start + 1)
    except ValueError:
        fail(f"no {after!r} followed by {before!r}")
    prefix = f"  {control}: "
    return [line[len(prefix):] for line in lines[start + 1:end] if line.startswith(prefix)], end
