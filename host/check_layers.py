"""Checks that each host folder includes only itself and the folders below it.

Usage: check_layers.py HOST_DIR FOLDER... (the folders from the bottom up).
The sources of a folder are checked; its tests/ and fuzz/ are not, since
test programs link the whole host library and their fixtures may drive the
folders above (a module that registers commands, say). Prints each include
that reaches upwards or into a folder not in the order, and exits 1 if any.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([A-Za-z_]+)/[^">]*[">]')
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def main():
    host = pathlib.Path(sys.argv[1])
    order = sys.argv[2:]
    level = {folder: i for i, folder in enumerate(order)}
    faults = []
    for folder in order:
        for path in sorted((host / folder).rglob("*")):
            parts = path.relative_to(host / folder).parts
            if path.suffix not in SOURCES or parts[0] in ("tests", "fuzz"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target in level and level[target] <= level[folder]:
                    continue
                if target not in level and not (host / target).is_dir():
                    continue  # a system header such as <sys/stat.h>
                faults.append(f"{path.relative_to(host)}:{number}: {folder} includes {target}")
    for fault in faults:
        print(fault)
    if faults:
        print("host layers, from the bottom up: " + " ".join(order))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
