"""Every command the modules register has a row in a cancel-walk table, or is named among the commands the walk
cannot drive with the reason; no table names a command that nothing registers.

    coverage.py SOURCE_FOLDER TABLES_FOLDER

The registered commands are read from the modules' sources: the names given to addCommand, and the rows of the
command tables that the registering files walk (the arrays k...Commands and k...Presets of the files that define
the table functions they call)."""
import re
import sys
from pathlib import Path

from walk import load_table

SKIPPED = {"host", "tests", "bench", "build", "cmake", "data", ".git"}
ROW = re.compile(r'\{\s*L"([A-Z][A-Z0-9_]+)"')
TABLE_ARRAY = re.compile(r'\bk\w*(?:Commands|Presets)\[\]\s*=\s*\{(.*?)\n\};', re.S)
LITERAL = re.compile(r'addCommand\(\s*[^,]+,\s*L"([A-Z][A-Z0-9_]+)"')
PROVIDER = re.compile(r'\b(\w+(?:CommandTable|Presets))\(\)')


def module_sources(root):
    for path in sorted(root.rglob("*.cpp")):
        parts = path.relative_to(root).parts
        if parts[0] in SKIPPED or parts[0].startswith("build-") or "tests" in parts:
            continue
        yield path


def registered(root):
    sources = {path: path.read_text(encoding="utf-8") for path in module_sources(root)}
    names = set()
    for path, text in sources.items():
        if "addCommand(" not in text:
            continue
        names.update(LITERAL.findall(text))
        providers = set(PROVIDER.findall(text))
        for other, other_text in sources.items():
            defines = any(re.search(rf"\b{name}\(\)\s*\{{", other_text) for name in providers)
            if other == path or defines:
                for body in TABLE_ARRAY.findall(other_text):
                    names.update(ROW.findall(body))
    return names


def main(argv):
    root, tables = Path(argv[1]), Path(argv[2])
    commands = registered(root)
    covered, reasons = set(), {}
    for path in sorted(tables.glob("*.py")):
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
