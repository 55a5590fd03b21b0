"""Checks what views_foreign.scr left: the line as it was and still named by the PLOM/视管理器 record, no view data
made, and the slide of 视窗1 under the install folder's Temp/in (the drawing's title)."""
import sys
from pathlib import Path

import ezdxf

run = Path(sys.argv[1])
doc = ezdxf.readfile(run / "out.dxf")
assert not doc.audit().has_errors, "audit errors"
lines = doc.modelspace().query("LINE")
assert len(doc.modelspace()) == 1 and len(lines) == 1, [e.dxftype() for e in doc.modelspace()]
line = lines[0]
assert tuple(line.dxf.start)[:2] == (0, 0) and tuple(line.dxf.end)[:2] == (100, 50)
record = doc.rootdict["PLOM"]["视管理器"]
assert [value for code, value in record.tags if code == 1] == [line.dxf.handle], record.tags
assert not [e for e in doc.entitydb.values() if e.dxftype() == "CAcDbViewData"], "view data was made"
assert (run / "install" / "Temp" / "in" / "视窗1.sld").is_file(), "no slide"
print("ok")
