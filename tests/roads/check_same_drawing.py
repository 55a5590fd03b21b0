# Usage: check_same_drawing.py RUN BASE: the drawing RUN/out.dxf holds exactly the entities of BASE/out.dxf,
# entity by entity: handle, kind, layer, linetype, visibility, vertices with their bulges, and xdata.
import sys

import ezdxf


def entities(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    found = {}
    for e in doc.modelspace():
        shape = None
        if e.dxftype() == "LWPOLYLINE":
            shape = tuple(tuple(round(c, 9) for c in p) for p in e.get_points("xyb"))
        elif e.dxftype() == "LINE":
            shape = (tuple(round(c, 9) for c in e.dxf.start), tuple(round(c, 9) for c in e.dxf.end))
        xdata = {}
        if e.xdata:
            for app in e.xdata.data:
                xdata[app] = [(t.code, t.value) for t in e.get_xdata(app)]
        found[e.dxf.handle] = (e.dxftype(), e.dxf.layer, e.dxf.get("linetype"), e.dxf.get("invisible", 0), shape,
                               sorted(xdata.items()))
    return found


after, before = entities(sys.argv[1] + "/out.dxf"), entities(sys.argv[2] + "/out.dxf")
assert after.keys() == before.keys(), (sorted(set(after) ^ set(before)))
for handle in before:
    assert after[handle] == before[handle], (handle, after[handle], before[handle])
print("ok")
