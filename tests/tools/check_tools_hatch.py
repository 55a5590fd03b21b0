# The hatch tools' script: the first lawn has its tree pit cut out (the planting bed cut and restored again),
# its pattern moved by (5, 7) and its boundary rebuilt; the second lawn is as it was, its cut-out undone.
import math
import sys
from pathlib import Path

import ezdxf

run = Path(sys.argv[1])
doc = ezdxf.readfile(run / "out.dxf")
assert not doc.audit().has_errors, "audit"
msp = doc.modelspace()
out = (run / "stdout.txt").read_text(encoding="utf-8")


def near(a, b, eps=1e-6):
    return abs(a - b) <= eps


def loops(hatch):
    result = []
    for path in hatch.paths:
        result.append(sorted((round(v[0], 6), round(v[1], 6)) for v in path.vertices))
    return sorted(result)


assert "\n该实体被过滤!" in out, "a line is refused as an outline"
assert out.count("\n填充图案挖空失败!") == 1, "the bed across two lawns fails, nothing else"

hatches = msp.query("HATCH")
assert len(hatches) == 2, f"two lawns, {len(hatches)} hatches"
first = [h for h in hatches if any(near(v[0], 0) for p in h.paths for v in p.vertices)][0]
second = [h for h in hatches if h is not first][0]
for h in hatches:
    assert h.dxf.pattern_name == "ANSI31" and h.dxf.solid_fill == 0
    assert near(h.dxf.pattern_scale, 2) and near(h.dxf.pattern_angle, 30)

# The first lawn: its outline and the tree pit; the planting bed's opening is gone again.
assert loops(first) == sorted([[(0, 0), (0, 60), (100, 0), (100, 60)], [(50, 20), (50, 40)]]), loops(first)
# The pattern origin record: (5, 7) after the move.
xdata = first.get_xdata("填充图案坐标")
values = [t.value for t in xdata if t.code == 1000]
assert values == ["UCSX", "5", "UCSY", "7"], values
# "PLOMUCS" is back at the world origin.
ucs = {u.dxf.name: tuple(u.dxf.origin) for u in doc.ucs}
assert ucs.get("PLOMUCS") == (0, 0, 0), ucs

# The second lawn: the cut-out was undone, one loop, no record.
assert loops(second) == [[(120, 0), (120, 60), (200, 0), (200, 60)]], loops(second)
assert not second.has_xdata("填充图案坐标")

# The outlines the user drew stay, except the planting bed that was taken out again; the failed bed across
# both lawns stays as drawn. The rebuilt boundary: the outline and the tree pit as closed polylines.
plines = [sorted({(round(p[0], 6), round(p[1], 6)) for p in e.get_points()}) for e in msp.query("LWPOLYLINE")]
assert [(10, 10), (10, 20), (20, 10), (20, 20)] not in plines, "the restored bed's outline is erased"
assert plines.count([(0, 0), (0, 60), (100, 0), (100, 60)]) == 2, "the lawn's outline and its rebuilt boundary"
assert [(90, 10), (90, 20), (130, 10), (130, 20)] in plines
assert [(50, 20), (50, 40)] in plines, "the tree pit's rebuilt loop"
assert all(e.closed for e in msp.query("LWPOLYLINE"))
circles = sorted((round(c.dxf.center[0], 6), round(c.dxf.radius, 6)) for c in msp.query("CIRCLE"))
assert circles == [(50, 10), (160, 8)], circles
print("hatch tools ok")
