"""Checks what views.scr left: one CAcDbViewData found through the named-object dictionary's PLOM/视管理器 record
(group 1: its handle), holding the views 视窗1 (the start view: VIEWCTR (210,148.5), VIEWSIZE 297 on a 1600 x 900
screen, so -54,0 to 474,297) and 东侧 (zoomed in to 0.9 of it about the same centre: -27.6,14.85 to
447.6,282.15), the next default number 2, and both slides under the install folder's Temp/Drawing1."""
import sys
from pathlib import Path

import ezdxf


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


run = Path(sys.argv[1])
doc = ezdxf.readfile(run / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
record = doc.rootdict["PLOM"]["视管理器"]
handle = [value for code, value in record.tags if code == 1]
expect(len(handle) == 1, f"the record's handle {record.tags}")
views = [e for e in doc.entitydb.values() if e.dxftype() == "CAcDbViewData"]
expect(len(views) == 1 and views[0].dxf.handle == handle[0], "one view data, the one the record names")

# The class's own data, as the pairs after its subclass marker.
lines = (run / "out.dxf").read_text(encoding="utf-8").splitlines()
pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
start = [i for i, p in enumerate(pairs) if p == ("100", "CAcDbViewData")][0]
data = []
for code, value in pairs[start + 1:]:
    if code == "0":
        break
    data.append(value)
expect(data[1] == "2", f"next number {data[1]}")
expect(data[2:5] == ["2", "视窗1", "东侧"], f"names {data[2:5]}")
paths = data[6:8]
expect(all(p.replace("\\", "/").endswith(f"Temp/Drawing1/{n}.sld") for p, n in zip(paths, ["视窗1", "东侧"])),
       f"slide paths {paths}")
corners = [float(v) for v in data[9:15] + data[16:22]]
want = [-54, 0, 0, -27.6, 14.85, 0, 474, 297, 0, 447.6, 282.15, 0]
expect(all(abs(a - b) < 1e-6 for a, b in zip(corners, want)), f"corners {corners}")
for name in ["视窗1", "东侧"]:
    expect((run / "install" / "Temp" / "Drawing1" / f"{name}.sld").is_file(), f"slide {name}")
print("ok")
