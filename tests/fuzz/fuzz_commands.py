"""A command-level random run: korvelcad on the demo site, each run a script of random commands from every
module's command table answered with random, far, huge, non-numeric and cancelled input, each under a time
limit. A run that ends by a signal, prints a sanitizer report or outruns its limit is a finding: its script,
cut down to the lines that still show the fault, and what korvelcad printed are kept in the findings folder.

Usage: fuzz_commands.py BUILD [--minutes M] [--jobs N] [--seed S] [--limit SECONDS] [--findings DIR]

BUILD is a build folder with bin/korvelcad and the install image (make sanitize's build-sanitize finds the
most). The demo site is drawn first in BUILD/fuzz-commands, where every run gets a folder of its own.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
MODULE_FOLDERS = ["base", "common", "blocklib", "planting", "paths", "schedules", "roads", "buildings", "parking",
                  "plots", "tools", "indices", "pipes", "analysisline", "shell"]
SANITIZER_REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|UndefinedBehaviorSanitizer")
# Big files of the install image that no run changes: linked, not copied.
LINKED_SUFFIXES = (".arx", ".so", ".dbx")
LINKED_FOLDERS = {"common", "setup", "libtool"}


def module_commands():
    """The command names of the modules' command tables: the first upper-case name of each table row."""
    names = set()
    row = re.compile(r'\{\s*L"([A-Z][A-Z0-9_]{2,})"')
    added = re.compile(r'addCommand\([^,]+,\s*L"([A-Z][A-Z0-9_]{2,})"')
    for folder in MODULE_FOLDERS:
        for path in (SOURCE / folder).rglob("*.cpp"):
            if "tests" in path.relative_to(SOURCE).parts:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            if "addCommand" not in text and "Command" not in path.name and "Commands" not in text:
                continue
            names.update(row.findall(text))
            names.update(added.findall(text))
    return sorted(names)


def number(rng):
    kind = rng.randrange(10)
    if kind == 0:
        return rng.choice(["0", "-1", "-0.000001", "1e-300"])
    if kind == 1:
        return rng.choice(["1e8", "-1e8", "2147483648", "4294967296", "1e308", "-1e308", "1e400"])
    if kind == 2:
        return rng.choice(["abc", "1,2,3,4", "--", ".", "1e", "nan", "inf", "中文"])
    if kind < 6:
        return str(rng.randrange(1, 12))
    return f"{rng.uniform(-50, 300):.3f}"


def point(rng):
    kind = rng.randrange(10)
    if kind == 0:
        return rng.choice(["1e8,1e8", "-1e8,5", "1e308,1e308", "-1e12,5", "1e15,-1e15"])
    if kind == 1:
        return rng.choice(["@0,0", "@1e9<45", "0,0,1e9", "x,y"])
    if kind == 2:
        return f"@{rng.uniform(-30, 30):.2f},{rng.uniform(-30, 30):.2f}"
    # On the site: most of it lies between -20 and 260 across and -20 and 120 up.
    return f"{rng.uniform(-20, 260):.2f},{rng.uniform(-20, 120):.2f}"


def dialog_action(rng):
    control = rng.choice([1, 2, 1, 2] + list(range(200, 240)))
    kind = rng.randrange(6)
    if kind == 0:
        return f"@click {control}"
    if kind == 1:
        return f"@set {control} {number(rng)}"
    if kind == 2:
        return f"@select {control} {rng.randrange(0, 6)}"
    if kind == 3:
        return f"@check {control} {rng.randrange(0, 2)}"
    if kind == 4:
        return f"@msgbox {rng.choice(['yes', 'no', 'ok', 'cancel'])}"
    return rng.choice(["@click 1", "@click 2"])


def answer(rng):
    kind = rng.randrange(20)
    if kind < 6:
        return point(rng)
    if kind < 10:
        return number(rng)
    if kind < 13:
        return dialog_action(rng)
    if kind == 13:
        return ""
    if kind == 14:
        return "*cancel*"
    if kind == 15:
        return rng.choice(["W", "C", "ALL", "L", "P", "F", "WP", "U", "S", "D", "Y", "N", "E", "O"])
    if kind == 16:
        return f"drag {point(rng)}"
    if kind == 17:
        return rng.choice(["ALL", "W\n-50,-50\n400,400", "C\n0,0\n100,100"])
    return point(rng)


def random_script(rng, commands):
    lines = []
    for _ in range(rng.randrange(1, 5)):
        lines.append(rng.choice(commands))
        lines.extend(answer(rng) for _ in range(rng.randrange(0, 14)))
    return "\n".join(lines) + "\n"


def make_run_folder(image, folder):
    """A fresh install folder beside a registry that names it, the big unchanging files linked."""
    if folder.exists():
        shutil.rmtree(folder)
    install = folder / "install"
    install.mkdir(parents=True)
    for entry in image.iterdir():
        target = install / entry.name
        if entry.name in LINKED_FOLDERS or entry.suffix in LINKED_SUFFIXES:
            target.symlink_to(entry.resolve())
        elif entry.is_dir():
            shutil.copytree(entry, target, symlinks=True)
        else:
            shutil.copy2(entry, target)
    shutil.rmtree(install / "导出文件", ignore_errors=True)
    (folder / "registry").write_text(
        'KORVEL-REGISTRY 1\nkey "HKEY_LOCAL_MACHINE" "SOFTWARE" "Brenmoor" "KORVEL" "V6"\n'
        f'value "installPath" sz "{install}/"\n', encoding="utf-8")
    return install


def sanitizer_environment():
    env = dict(os.environ)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    env.setdefault("LSAN_OPTIONS", "report_objects=0")
    return env


class Outcome:
    def __init__(self, kind, stdout="", stderr=""):
        self.kind = kind  # None for a run without a fault, else "signal N", "sanitizer" or "time limit"
        self.stdout = stdout
        self.stderr = stderr


def run_script(korvelcad, image, drawing, folder, script, limit):
    install = make_run_folder(image, folder)
    (folder / "script.scr").write_text(script, encoding="utf-8")
    command = [str(korvelcad), str(drawing), "--install", str(install), "--registry", str(folder / "registry"),
               "--script", str(folder / "script.scr"), "--save", str(folder / "out.dxf"),
               "--svg", str(folder / "out.svg")]
    process = subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               env=sanitizer_environment(), start_new_session=True)
    try:
        out, err = process.communicate(timeout=limit)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        out, err = process.communicate()
        return Outcome("time limit", out.decode(errors="replace"), err.decode(errors="replace"))
    out, err = out.decode(errors="replace"), err.decode(errors="replace")
    if SANITIZER_REPORT.search(err):
        return Outcome("sanitizer", out, err)
    if process.returncode < 0:
        return Outcome(f"signal {-process.returncode}", out, err)
    return Outcome(None, out, err)


def first_report_line(outcome):
    """What tells one fault from another: the sanitizer's summary, else the command that was running."""
    for line in outcome.stderr.splitlines():
        if line.startswith("SUMMARY:"):
            return line.strip()
    for line in outcome.stderr.splitlines():
        if SANITIZER_REPORT.search(line):
            return line.strip()
    commands = re.findall(r"命令: (\S+)", outcome.stdout)
    return f"{outcome.kind} in {commands[-1] if commands else 'start-up'}"


def minimise(korvelcad, image, drawing, folder, script, limit, kind):
    """Drops lines while the run still ends with the same kind of fault."""
    lines = script.splitlines()
    chunk = max(1, len(lines) // 2)
    while chunk >= 1:
        k = 0
        while k < len(lines):
            trial = lines[:k] + lines[k + chunk:]
            if trial and run_script(korvelcad, image, drawing, folder, "\n".join(trial) + "\n", limit).kind == kind:
                lines = trial
            else:
                k += chunk
        chunk //= 2
    return "\n".join(lines) + "\n"


def draw_site(korvelcad, image, work):
    folder = work / "site"
    install = make_run_folder(image, folder)
    result = subprocess.run([str(korvelcad), "--install", str(install), "--registry", str(folder / "registry"),
                             "--script", str(SOURCE / "tests" / "demo" / "site.scr"), "--save",
                             str(folder / "site.dxf")], capture_output=True, env=sanitizer_environment())
    if result.returncode != 0 or not (folder / "site.dxf").exists():
        sys.exit("the demo site was not drawn:\n" + result.stderr.decode(errors="replace")[-2000:])
    return folder / "site.dxf"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--minutes", type=float, default=10)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--limit", type=float, default=90, help="seconds a run may take")
    parser.add_argument("--findings", type=Path)
    args = parser.parse_args()
    build = args.build.resolve()
    korvelcad, image = build / "bin" / "korvelcad", build / "install"
    work = build / "fuzz-commands"
    findings = (args.findings or work / "findings").resolve()
    findings.mkdir(parents=True, exist_ok=True)
    commands = module_commands()
    print(f"{len(commands)} commands, seed {args.seed}, {args.minutes} minutes, {args.jobs} at a time", flush=True)
    drawing = draw_site(korvelcad, image, work)

    start = time.monotonic()
    end = start + args.minutes * 60
    runs, faults = 0, {}
    next_progress = start + 60

    def one(index):
        rng = random.Random(f"{args.seed}-{index}")
        script = random_script(rng, commands)
        folder = work / f"run-{index}"
        outcome = run_script(korvelcad, image, drawing, folder, script, args.limit)
        shutil.rmtree(folder, ignore_errors=True)
        return index, script, outcome

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        pending = {pool.submit(one, k) for k in range(args.jobs)}
        next_index = args.jobs
        while pending:
            done, pending = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                index, script, outcome = future.result()
                runs += 1
                if outcome.kind:
                    key = first_report_line(outcome)
                    if key not in faults:
                        faults[key] = (index, script, outcome)
                        print(f"fault in run {index}: {key}", flush=True)
                now = time.monotonic()
                if now >= next_progress:
                    print(f"{(now - start) / 60:.0f} of {args.minutes} minutes: {runs} runs, {len(faults)} faults",
                          flush=True)
                    next_progress += 60
                if now < end:
                    pending.add(pool.submit(one, next_index))
                    next_index += 1
    print(f"{runs} runs in {args.minutes} minutes, {len(faults)} faults", flush=True)

    # Each fault's script, cut down to what still shows it, after the timed run.
    for key, (index, script, outcome) in faults.items():
        folder = work / f"minimise-{index}"
        small = minimise(korvelcad, image, drawing, folder, script, args.limit, outcome.kind)
        final = run_script(korvelcad, image, drawing, folder, small, args.limit)
        shutil.rmtree(folder, ignore_errors=True)
        name = findings / f"finding-{args.seed}-{index}"
        name.with_suffix(".scr").write_text(small, encoding="utf-8")
        name.with_suffix(".txt").write_text(
            f"{key}\n--- stdout (end) ---\n{final.stdout[-4000:]}\n--- stderr ---\n{final.stderr[-20000:]}",
            encoding="utf-8")
        print(f"{name}.scr: {key}", flush=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
