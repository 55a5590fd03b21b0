"""The cancel walk: every command of a module's table, cancelled at every prompt, drag and dialog it reaches on the
typical site drawing, must leave the drawing (object by object, handles included), the registry and the install
folder's catalogues and files as they were.

    walk.py KORVELCAD INSTALL_IMAGE RUN_FOLDER SITE.dxf TABLE.py

A table (tables/*.py) holds ROWS, each (command, inputs) or (command, inputs, options): the inputs a user gives
on the site from the command's first prompt on, up to but not including the one that finishes the command. The
walk makes one case for every place in that list: the inputs before it, then Cancel where a dialog waits (the
next input acts on it: "@click 2") and Esc everywhere else ("*cancel*": a prompt, a drag, a file, folder or
colour chooser). options["end"] = "dialog" says that a dialog waits after the last input. No case is made where
a message box waits (an "@msgbox" input): a box is no prompt. A drag's case cancels after its cursor samples
("drag x,y"), so that the jig has drawn. Every case is followed by Esc three times, which ends whatever the
command still asks.

Some dialogs store their values in the registry the moment they are confirmed, before the command's prompts
(options["stores"] = the number of inputs up to and including the confirming one). The cases after that point
are held to the registry as the confirmed dialog left it: they run in a session of their own, after a first
session that only confirms each such dialog and cancels at once.

All cases of a session run in one korvelcad run, each after a REDRAW that marks where it starts; every case must
have reached its command's prompts (its cancel taken by the command, not by the command line). When the states
differ, the commands are run one by one to name the ones that changed something."""
import importlib.util
import shutil
import sys
from pathlib import Path

from drawing_state import (compare_drawings, compare_installs, compare_registries, read_drawing, read_install,
                           read_registry)

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session as KorvelSession, fail  # noqa: E402

MARK = "REDRAW"
UNWIND = ["*cancel*"] * 3


def load_table(path):
    spec = importlib.util.spec_from_file_location(Path(path).stem, path)
    table = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(table)
    return table


def cases(row):
    """The cases of one row: (command, the inputs before the cancel, the cancel line, whether they follow a dialog
    that stored its values)."""
    command, inputs = row[0], list(row[1])
    options = row[2] if len(row) > 2 else {}
    stores = options.get("stores")
    made = []
    for i in range(len(inputs) + 1):
        if i < len(inputs):
            waiting = inputs[i]
            if waiting.startswith("@msgbox") or waiting.startswith("drag "):
                continue
            dialog = waiting.startswith("@") and not waiting.startswith(("@file", "@folder", "@color"))
        else:
            dialog = options.get("end") == "dialog"
        made.append((command, inputs[:i], "@click 2" if dialog else "*cancel*", stores is not None and i >= stores))
    return made


def script_of(all_cases):
    lines = []
    for command, before, cancel, _ in all_cases:
        lines += [MARK, command] + before + [cancel] + UNWIND
    return "\n".join(lines) + "\n"


class Folder(KorvelSession):
    """The walk's install folder and registry, runs on the site drawing, and a copy of the registry and the
    catalogues as a run left them, so that a later run can start from the same state."""

    def __init__(self, korvelcad, image, run, site):
        super().__init__([None, korvelcad, image, run])
        self.site = Path(site)

    def run_site(self, name, script):
        return self.launch(name, script, self.site)

    def state(self, name):
        return (read_drawing(self.folder / f"{name}.dxf"), read_registry(self.registry), read_install(self.install))

    def keep(self, name):
        """Keeps the registry and the catalogues as they are now, under the name."""
        shutil.copy(self.registry, self.folder / f"registry.{name}")
        for db in self.install.rglob("*.db"):
            shutil.copy(db, self.folder / f"{db.name}.{name}")

    def restore(self, name):
        shutil.copy(self.folder / f"registry.{name}", self.registry)
        for db in self.install.rglob("*.db"):
            shutil.copy(self.folder / f"{db.name}.{name}", db)


def differences(base, now, registry=None):
    """What differs between a baseline state and a later one; the registry is held to `registry` when given."""
    drawing, additions = compare_drawings(base[0], now[0])
    return drawing + compare_registries(registry or base[1], now[1]) + compare_installs(base[2], now[2]), additions


def check_reached(out, all_cases):
    """Each case's part of what korvelcad printed: its command ran, and its cancel was taken by the command (or by
    a host command it runs, whose prompts may not show): the command line itself took no more than the Esc that
    follow every case."""
    parts = out.split(f"命令: {MARK}")[1:]
    if len(parts) != len(all_cases):
        fail(f"{len(parts)} cases ran of {len(all_cases)}")
    problems = []
    for part, (command, before, cancel, _) in zip(parts, all_cases):
        where = f"{command} cancelled after {before}"
        if f"命令: {command}" not in part:
            problems.append(f"{where}: the command did not run")
        elif cancel == "@click 2" and "-> Cancel" not in part:
            problems.append(f"{where}: no dialog was cancelled")
        elif part.count("命令: *取消*") > len(UNWIND):
            problems.append(f"{where}: the command had ended before its {cancel}")
        elif "未知命令" in part:
            problems.append(f"{where}: what the command left of its input ran as a command")
    return problems


class Session:
    """One set of cases run together and held to one baseline."""

    def __init__(self, name, session_cases, registry_name, registry_free=False):
        self.name, self.cases, self.registry_name = name, session_cases, registry_name
        self.registry_free = registry_free

    def run(self, folder, base, problems):
        """Runs the cases; returns the additions to the drawing's tables, adds what went wrong to problems."""
        if not self.cases:
            return []
        registry = read_registry(folder.folder / f"registry.{self.registry_name}")
        done = folder.run_site(self.name, script_of(self.cases))
        if done.returncode != 0:
            fail(f"korvelcad ended with {done.returncode}: {done.stderr.strip()}\n{done.stdout[-4000:]}")
        problems += check_reached(done.stdout, self.cases)
        now = folder.state(self.name)
        if self.registry_free:
            registry = now[1]
        changed, additions = differences(base, now, registry)
        if changed:
            named = []
            # Which commands: each one's cases alone, from the session's registry and catalogues.
            for command in dict.fromkeys(case[0] for case in self.cases):
                folder.restore(self.registry_name)
                folder.run_site(f"{self.name}_{command}", script_of([case for case in self.cases if case[0] == command]))
                one = folder.state(f"{self.name}_{command}")
                named += [f"{command}: {d}" for d in differences(base, one, one[1] if self.registry_free else registry)[0]]
            problems += named or changed
        return additions


def main(argv):
    if len(argv) != 6:
        fail("usage: walk.py KORVELCAD INSTALL_IMAGE RUN_FOLDER SITE.dxf TABLE.py")
    korvelcad, image, run, site, table_path = argv[1:]
    table = load_table(table_path)
    all_cases = [case for row in table.ROWS for case in cases(row)]
    folder = Folder(korvelcad, image, run, site)
    done = folder.run_site("base", "")
    if done.returncode != 0:
        fail(f"the site does not open: {done.stderr}")
    base = folder.state("base")
    folder.keep("base")
    problems, additions = [], []
    additions += Session("walk", [c for c in all_cases if not c[3]], "base").run(folder, base, problems)
    stored = [c for c in all_cases if c[3]]
    if stored:
        # The dialogs that store their values, confirmed once each and cancelled at the first prompt after them:
        # the drawing as it was, the registry as the dialogs leave it.
        firsts = [min((c for c in stored if c[0] == command), key=lambda c: len(c[1]))
                  for command in dict.fromkeys(c[0] for c in stored)]
        folder.restore("base")
        additions += Session("stored", firsts, "base", registry_free=True).run(folder, base, problems)
        folder.keep("stored")
        additions += Session("walk_stored", stored, "stored").run(folder, base, problems)
    for addition in sorted(set(additions)):
        print(f"set up and kept: {addition}")
    print(f"{len(all_cases)} cases of {len(table.ROWS)} rows")
    if problems:
        fail("\n".join(problems))
    print("ok")


if __name__ == "__main__":
    main(sys.argv)
