"""What korvelcad prints, read line by line: the line of a dialog, a message box or a file handed to another
program (ShellExecute) is a line of its own, so that what comes next starts on the next line. The loader's
start-up picture closes before its contact line, SHOWCOMPANYINFO shows the picture again, OPENPLOMHELP opens the
help file of the install folder, and DRAWROAD's dialog is cancelled; each case's lines follow one another whole.

    printed_lines.py KORVELCAD INSTALL_IMAGE RUN_FOLDER"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent.parent))
from korvel_run import Session, expect

session = Session()
help_file = session.install / "PlomHelp.chm"
help_file.write_bytes(b"")
out = session.run("lines", ["SHOWCOMPANYINFO", "OPENPLOMHELP", "DRAWROAD", "@click 2", "CIRCLE", "0,0", "5"])
lines = out.split("\n")

# Each case: lines that follow one another in the output, each whole (a pattern for each).
CASES = [
    ("the start-up picture, then the contact line",
     [r"\[dialog 202\]  -> Cancel", r"官方网址: .*"]),
    ("SHOWCOMPANYINFO", [r"命令: SHOWCOMPANYINFO", r"\[dialog 202\] ", r"\[dialog 202\]  -> Cancel",
                         r"命令: OPENPLOMHELP"]),
    ("OPENPLOMHELP", [r"命令: OPENPLOMHELP", "打开 " + re.escape(str(help_file)),
                      'ShellExecute "OPEN" "' + re.escape(str(help_file)) + '" show 1', r"命令: DRAWROAD"]),
    ("DRAWROAD cancelled", [r"@click 2", r"\[dialog \d+\] .* -> Cancel", r"命令: CIRCLE"]),
]
for name, patterns in CASES:
    found = any(all(re.fullmatch(p, line) for p, line in zip(patterns, lines[i:i + len(patterns)]))
                for i in range(len(lines) - len(patterns) + 1))
    expect(found, f"{name}: no lines {patterns} in:\n{out}")

# Whatever the command: a dialog's, a box's or an operation's line starts its own line.
for line in lines:
    for marker in ("[dialog ", "[message box]", "ShellExecute ", "命令: "):
        expect(line.find(marker) <= 0, f"{marker!r} runs on from the line before: {line!r}")
print("ok")
