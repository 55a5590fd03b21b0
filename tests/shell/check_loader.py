# After the session the loader was unloaded: each of R18.0, R18.1 and R18.2 has, under its default product key,
# an empty current-profile name and "NoStartUpDialog" 1 under "<<PLOM V7>>\General"; the start-up picture showed
# at start and once more for SHOWCOMPANYINFO, both times closing by itself; the modules the loader started ran
# (a circle drawn by a host command stands in for the session's work).
import re
import sys

import ezdxf

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
assert [e.dxftype() for e in doc.modelspace()] == ["CIRCLE"]

registry = open(run + "/registry", encoding="utf-8").read()
key, values = None, {}
for line in registry.splitlines():
    if line.startswith("key "):
        key = "\\".join(re.findall(r'"((?:[^"\\]|\\.)*)"', line))
    elif line.startswith("value ") and key is not None:
        values[(key.lower(), re.findall(r'"((?:[^"\\]|\\.)*)"', line)[0])] = line

for release, product in (("R18.0", "ACAD-8001:804"), ("R18.1", "ACAD-9001:804"), ("R18.2", "ACAD-A001:804")):
    profiles = "HKEY_CURRENT_USER\\Software\\Autodesk\\AutoCAD\\%s\\%s\\Profiles" % (release, product)
    current = values.get((profiles.lower(), ""))
    assert current is not None and current.endswith('sz ""'), (release, current)
    general = values.get(((profiles + "\\<<PLOM V7>>\\General").lower(), "NoStartUpDialog"))
    assert general is not None and general.split()[-1] == "1", (release, general)

log = open(run + ".log", encoding="utf-8").read()
contact = log.index("官方网址: ")
assert "[dialog 202]" in log[:contact], "the picture closes before the modules load and the contact line prints"
again = log[log.index("SHOWCOMPANYINFO"):log.index("OPENPLOMHELP")]
assert "[dialog 202]" in again and "no more input" not in again, again
# The help file is not in a fresh install folder: the command says where it looked.
help_run = log[log.index("OPENPLOMHELP"):log.index("OPENPLOMREADME")]
assert re.search(r"找不到文件 .*PlomHelp\.chm。", help_run), help_run
print("ok")
