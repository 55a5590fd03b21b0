"""A machine for the desktop programs: a folder that holds its drive C: (the folder "C:") and its registry file,
in which the programs run. The helpers read and write the registry file's text from outside, take pictures of
what the machine holds, and run the programs there."""
import hashlib
import os
import re
import shutil
import subprocess
from pathlib import Path

HIVES = ["HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HKEY_CURRENT_CONFIG"]
INSTALL = "C:\\Program Files\\Brenmoor\\KORVEL\\"
PRODUCT_KEY = "SOFTWARE\\Brenmoor\\KORVEL\\V6"
UNINSTALL_KEY = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KORVEL V6"
HIDDEN = "user.korvel.hidden"


def fail(what):
    raise SystemExit(f"FAILED: {what}")


def check(condition, what):
    if not condition:
        fail(what)


# --- the registry file ------------------------------------------------------------------------------------------

def quote(text):
    out = '"'
    for c in text:
        if c in '\\"':
            out += "\\" + c
        elif c == "\n":
            out += "\\n"
        elif c == "\r":
            out += "\\r"
        elif c == "\t":
            out += "\\t"
        elif ord(c) < 0x20:
            out += "\\u{%x}" % ord(c)
        else:
            out += c
    return out + '"'


def split_record(line):
    """The words and quoted texts of one line of the registry or link format."""
    tokens, i = [], 0
    while i < len(line):
        if line[i] == " ":
            i += 1
        elif line[i] == '"':
            i += 1
            text = ""
            while line[i] != '"':
                if line[i] == "\\":
                    nxt = line[i + 1]
                    if nxt == "u":
                        end = line.index("}", i)
                        text += chr(int(line[i + 3:end], 16))
                        i = end + 1
                        continue
                    text += {"n": "\n", "r": "\r", "t": "\t"}.get(nxt, nxt)
                    i += 2
                else:
                    text += line[i]
                    i += 1
            tokens.append(text)
            i += 1
        else:
            end = line.find(" ", i)
            end = len(line) if end < 0 else end
            tokens.append(line[i:end])
            i = end
    return tokens


def read_registry(path):
    """{(hive, key path, value name): (kind, data)}, names folded to lower case, as the registry compares them;
    and the set of keys."""
    values, keys, key = {}, set(), None
    for line in Path(path).read_text(encoding="utf-8").splitlines()[1:]:
        t = split_record(line)
        if t[0] == "key":
            key = (t[1], "\\".join(t[2:]).lower())
            keys.add(key)
        elif t[0] == "value":
            values[(key[0], key[1], t[1].lower())] = (t[2], tuple(t[3:]))
    return values, keys


def write_registry(path, entries):
    """entries: [(hive, key path, value name, text)], string values."""
    lines = ["KORVEL-REGISTRY 1"]
    for hive, key, name, text in entries:
        lines.append("key " + " ".join(quote(p) for p in [hive] + key.split("\\")))
        lines.append("value %s sz %s" % (quote(name), quote(text)))
    Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8")


def value(registry, hive, key, name):
    found = read_registry(registry)[0].get((hive, key.lower(), name.lower()))
    return found[1][0] if found and found[0] == "sz" else None


# --- the machine ------------------------------------------------------------------------------------------------

class Machine:
    """The folder run/NAME/machine with drive C:, AutoCAD 2010 and 2014 installed, a user with a desktop, a start
    menu and a document, and the medium copied (as hard links) to run/NAME/medium."""

    def __init__(self, run, medium, control=None, name="machine"):
        self.run = Path(run)
        self.root = self.run / name
        self.registry = self.root / "registry"
        self.trace = self.run / "control-trace"
        shutil.rmtree(self.root, ignore_errors=True)
        for folder in ["C:/Program Files/AutoCAD 2010", "C:/Program Files/AutoCAD 2014", "C:/Users/cad/Desktop",
                       "C:/Users/cad/Start Menu/Programs", "C:/Users/cad/Documents"]:
            (self.root / folder).mkdir(parents=True)
        for exe in ["C:/Program Files/AutoCAD 2010/acad.exe", "C:/Program Files/AutoCAD 2014/acad.exe"]:
            (self.root / exe).write_bytes(b"acad")
        (self.root / "C:/Users/cad/Documents/site.dxf").write_text("0\nEOF\n")
        shell = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"
        acad = "Software\\Autodesk\\AutoCAD\\"
        write_registry(self.registry, [
            ("HKEY_CURRENT_USER", shell, "Desktop", "C:\\Users\\cad\\Desktop"),
            ("HKEY_CURRENT_USER", shell, "Programs", "C:\\Users\\cad\\Start Menu\\Programs"),
            ("HKEY_CURRENT_USER", acad + "R18.0", "CurVer", "ACAD-8001:804"),
            ("HKEY_LOCAL_MACHINE", "SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804", "AcadLocation",
             "C:\\Program Files\\AutoCAD 2010"),
            ("HKEY_CURRENT_USER", acad + "R18.0\\ACAD-8001:804\\Profiles\\<<未命名配置>>\\General", "ACAD",
             "C:\\Program Files\\AutoCAD 2010\\support"),
            ("HKEY_CURRENT_USER", acad + "R19.1", "CurVer", "ACAD-D001:804"),
            ("HKEY_LOCAL_MACHINE", "SOFTWARE\\Autodesk\\AutoCAD\\R19.1\\ACAD-D001:804", "Location",
             "C:\\Program Files\\AutoCAD 2014\\"),
            ("HKEY_CURRENT_USER", acad + "R19.1\\ACAD-D001:804\\Profiles\\<<未命名配置>>\\General", "ACAD",
             "C:\\Program Files\\AutoCAD 2014\\support"),
            ("HKEY_CURRENT_USER", acad + "R19.1\\ACAD-D001:804\\Profiles\\<<未命名配置>>\\Variables",
             "TRUSTEDPATHS", "C:\\Tools\\lisp;"),
            ("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\AutoCAD 2014",
             "DisplayName", "AutoCAD 2014"),
        ])
        self.medium = self.run / "medium"
        shutil.rmtree(self.medium, ignore_errors=True)
        shutil.copytree(medium, self.medium, copy_function=os.link)
        if control:
            shutil.copy(control, self.medium / "Controls" / "RegOk.ocx")
        if self.trace.exists():
            self.trace.unlink()

    def path(self, windows_path):
        """The file of the machine that a Windows path of the programs names."""
        return self.root / windows_path.replace("\\", "/")

    def installed(self, relative=""):
        return self.path(INSTALL + relative)

    def files(self):
        """What the machine's folders hold: {relative path: content digest, or "dir"}, the registry file aside."""
        found = {}
        for folder, dirs, files in os.walk(self.root):
            for d in dirs:
                found[os.path.relpath(os.path.join(folder, d), self.root)] = "dir"
            for f in files:
                rel = os.path.relpath(os.path.join(folder, f), self.root)
                if rel.startswith("registry"):
                    continue
                found[rel] = hashlib.sha1(Path(folder, f).read_bytes()).hexdigest()
        return found

    def registry_values(self):
        return read_registry(self.registry)[0]

    def registry_keys(self):
        """Every key of the registry file with all its parents, lower case."""
        keys = set()
        for hive, key in read_registry(self.registry)[1]:
            parts = key.split("\\") if key else []
            keys.update((hive, "\\".join(parts[:n])) for n in range(len(parts) + 1))
        return keys

    def remove(self):
        """Removes the machine and its medium once the test is done with them: an install holds hundreds of
        megabytes."""
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.rmtree(self.medium, ignore_errors=True)

    def state(self):
        """What the machine holds: its files, its registry values and its keys."""
        return self.files(), self.registry_values(), self.registry_keys()

    def start(self, program, script_lines, **popen):
        """Runs a program on the machine with its script on standard input, as a user would type it."""
        env = dict(os.environ, KORVEL_CONTROL_TRACE=str(self.trace))
        return subprocess.Popen([str(program), "--registry", str(self.registry), "--script", "-"], cwd=self.root,
                                env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                text=True, encoding="utf-8", **popen)

    def run_program(self, program, script_lines, expect_status=0):
        process = self.start(program, script_lines)
        out, err = process.communicate("".join(line + "\n" for line in script_lines))
        (self.run / "logs").mkdir(exist_ok=True)
        with open(self.run / "logs" / "programs.txt", "a", encoding="utf-8") as log:
            log.write(f"== {program} {script_lines}\n{out}\n{err}\n")
        check(process.returncode == expect_status,
              f"{Path(program).name} ended with {process.returncode}, not {expect_status}: {err}\n{out}")
        return out

    def setup(self, script_lines, expect_status=0):
        return self.run_program(self.medium / "setup-64.exe", script_lines, expect_status)

    def log_lines(self):
        data = self.installed("Uninstall.log").read_bytes()
        check(b"\n" not in data.replace(b"\r\n", b""), "the log has line feeds without CR")
        return data.decode("gbk").split("\r\n")[:-1]


# The wizard's pages in turn for an install into the default folder: welcome, agreement, destination, type (the
# radio given), install, finish.
def wizard(type_radio="1023", finish=("@click 1000",)):
    return ["@click 1000", "@click 1017", "@click 1000", "@click 1000", "@click " + type_radio, "@click 1000",
            *finish]


def same_machine(m, before, what):
    """Fails unless the machine holds what it held before: files byte for byte, registry values and keys."""
    files, values, keys = before
    after, values_after, keys_after = m.state()
    changed = sorted(f for f in set(files) & set(after) if files[f] != after[f])
    check(after == files, f"{what}: the files differ: +{sorted(set(after) - set(files))} "
                          f"-{sorted(set(files) - set(after))} changed {changed}")
    check(values_after == values, f"{what}: the registry values differ")
    check(keys_after == keys, f"{what}: the registry keys differ: +{sorted(keys_after - keys)} "
                              f"-{sorted(keys - keys_after)}")


def folder_lines(source, destination):
    """The log lines of one folder copy: its "Made Dir", then each entry in search order."""
    lines = ["Made Dir: " + destination]
    for name in upper_sorted(os.listdir(source)):
        path = os.path.join(source, name)
        if os.path.isdir(path):
            lines += folder_lines(path, destination + "\\" + name)
        else:
            lines.append("File Copy: " + destination + "\\" + name)
    return lines


def upper_sorted(names):
    """Names in the order the folder search gives them: by their upper case, character by character."""
    return sorted(names, key=lambda n: [ord(c.upper()) if len(c.upper()) == 1 else ord(c) for c in n])
