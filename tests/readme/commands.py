"""The README's list of modules and their commands, made from what korvelcad's COMMANDS prints.

    commands.py KORVELCAD --check README.md   fails, naming the differences, when the README's list is not the
                                              program's
    commands.py KORVELCAD --write README.md   writes the program's list into the README

The list sits between the lines "<!-- commands: begin -->" and "<!-- commands: end -->"."""
import os
import subprocess
import sys
import tempfile

BEGIN = "<!-- commands: begin -->"
END = "<!-- commands: end -->"
HEADER = "命令"
HOST = "主机命令:"


def program_commands(korvelcad):
    """[(command, module, what it does)] in the order COMMANDS prints them, and the host's own command names."""
    with tempfile.TemporaryDirectory() as home:
        run = subprocess.run([korvelcad, "--registry", os.path.join(home, "registry"), "--script", "-"],
                             input="COMMANDS\n", capture_output=True, text=True, timeout=120,
                             env=dict(os.environ, HOME=home))
    if run.returncode != 0:
        sys.exit(f"korvelcad COMMANDS failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")
    lines = run.stdout.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith(HEADER) and "模块" in line)
    commands, host = [], []
    for line in lines[start + 1:]:
        if line.startswith(HOST):
            host = line[len(HOST):].split()
            break
        fields = line.split(None, 2)
        if len(fields) < 2:
            continue
        commands.append((fields[0], fields[1], fields[2].strip() if len(fields) > 2 else ""))
    return commands, host


def cell(text):
    return text.replace("|", "\\|")


def markdown(commands, host):
    modules = {}
    for name, module, what in commands:
        modules.setdefault(module, []).append((name, what))
    out = []
    for module in sorted(modules):
        out += [f"#### {module}", "", "| command | what it does |", "|---|---|"]
        out += [f"| {name} | {cell(what)} |" for name, what in sorted(modules[module])]
        out.append("")
    out += ["#### the host", "", " ".join(sorted(host))]
    return "\n".join(out)


def split_readme(text):
    head, rest = text.split(BEGIN + "\n", 1)
    body, tail = rest.split(END, 1)
    return head, body, tail


def main():
    korvelcad, mode, readme = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    head, body, tail = split_readme(text)
    wanted = markdown(*program_commands(korvelcad)) + "\n"
    if mode == "--write":
        with open(readme, "w", encoding="utf-8") as f:
            f.write(head + BEGIN + "\n" + wanted + END + tail)
        return
    if body != wanted:
        have, want = set(body.splitlines()), set(wanted.splitlines())
        missing = [line for line in wanted.splitlines() if line not in have]
        extra = [line for line in body.splitlines() if line not in want]
        sys.exit("the README's command list is not korvelcad's; run\n  /usr/bin/python3 tests/readme/commands.py "
                 "build/bin/korvelcad --write README.md\nmissing:\n  " + "\n  ".join(missing) +
                 "\nnot in the program:\n  " + "\n  ".join(extra))
    print("ok")


main()
