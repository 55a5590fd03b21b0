"""Every command the modules register has a row in a cancel-walk table, or is named among the commands the walk
cannot drive with the reason; no table names a command that nothing registers.

    coverage.py KORVELCAD INSTALL_IMAGE RUN_FOLDER TABLES_FOLDER

The registered commands are what COMMANDS lists in a session of the install image, every module loaded as a user
starts it."""
import re
import sys
from pathlib import Path

from walk import load_table
from korvel_run import Session

LISTED = re.compile(r"^([A-Z][A-Z0-9_]+) +\S+\.arx +", re.M)


def registered(session):
    return set(LISTED.findall(session.run("commands", ["COMMANDS"])))


def main(argv):
    commands = registered(Session(argv[:4]))
    covered, reasons = set(), {}
    for path in sorted(Path(argv[4]).glob("*.py")):
        table = load_table(path)
        covered.update(row[0] for row in table.ROWS)
        reasons.update(table.NOT_DRIVEN)
    problems = [f"{name}: registered, but no cancel-walk table has it" for name in sorted(commands - covered - set(reasons))]
    problems += [f"{name}: in a cancel-walk table, but no module registers it" for name in sorted((covered | set(reasons)) - commands)]
    problems += [f"{name}: both walked and named as not driven" for name in sorted(covered & set(reasons))]
    print(f"{len(commands)} commands registered: {len(covered)} walked, {len(reasons)} not driven")
    for name, reason in sorted(reasons.items()):
        print(f"not driven: {name}: {reason}")
    if problems or not commands:
        print("FAILED: " + ("\n".join(problems) or "no registered command found"))
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main(sys.argv)
