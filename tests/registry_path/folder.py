"""A registry path that names a folder, the user's ~/.config/korvel with their registry inside, given to korvelcad and
to each desktop program through --registry, through $KORVEL_REGISTRY, or found there as the default path
(~/.config/korvel/registry being a folder): the program ends with status 2 and one line that names the folder, and
the folder, what it holds and what lies beside it are as they were (nothing renamed to .bad, no file written in
its place, no lock file beside it).

Usage: folder.py RUN_FOLDER INSTALL_IMAGE KORVELCAD SETUP KORVEL PINNOW UNINSTALL"""
import os
import shutil
import subprocess
import sys
from pathlib import Path

run, install, korvelcad = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
desktop = sys.argv[4:]
shutil.rmtree(run, ignore_errors=True)
failures = []

REGISTRY = 'KORVEL-REGISTRY 1\nkey "HKEY_CURRENT_USER" "Software" "Brenmoor"\nvalue "x" sz "kept"\n'


def snapshot(folder):
    """Every path under folder with its content (None for a folder)."""
    return {str(p.relative_to(folder)): None if p.is_dir() else p.read_bytes() for p in sorted(folder.rglob("*"))}


def home_with_folder(name):
    """A home of its own whose ~/.config/korvel holds the user's registry and a file of theirs."""
    home = run / name
    korvel = home / ".config" / "korvel"
    korvel.mkdir(parents=True)
    (korvel / "registry").write_text(REGISTRY, encoding="utf-8")
    (korvel / "korvelcad_history").write_text("LINE\n", encoding="utf-8")
    return home, korvel


# How the folder is named: (way, arguments, environment), given the home and its ~/.config/korvel.
WAYS = [
    ("option", lambda home, folder: (["--registry", str(folder)], {})),
    ("environment", lambda home, folder: ([], {"KORVEL_REGISTRY": str(folder)})),
    ("default", lambda home, folder: ([], {})),
]

PROGRAMS = [("korvelcad", [korvelcad, "--install", install, "--script", "-"])] + [
    (Path(program).name, [program, "--script", "-"]) for program in desktop]

for program, command in PROGRAMS:
    for way, naming in WAYS:
        case = f"{program}_{way}"
        home, korvel = home_with_folder(case)
        if way == "default":
            # The default path ~/.config/korvel/registry is itself a folder, the registry file inside it.
            registry = korvel / "registry"
            registry.unlink()
            registry.mkdir()
            (registry / "registry").write_text(REGISTRY, encoding="utf-8")
            named = registry
        else:
            named = korvel
        args, env = naming(home, korvel)
        environment = {k: v for k, v in os.environ.items() if k != "KORVEL_REGISTRY"}
        environment.update(env, HOME=str(home))
        before = snapshot(home)
        done = subprocess.run(command[:1] + args + command[1:], input="\n", capture_output=True, text=True,
                              env=environment, timeout=120)
        if done.returncode != 2:
            failures.append(f"{case}: exit status {done.returncode}, not 2\n{done.stderr}")
        if f"the registry {named} is a folder, not a file" not in done.stderr:
            failures.append(f"{case}: the folder is not named:\n{done.stderr}")
        if snapshot(home) != before:
            failures.append(f"{case}: the home changed: {sorted(set(snapshot(home)) ^ set(before))}")

for failure in failures:
    print(f"FAILED: {failure}")
sys.exit(1 if failures else 0)
