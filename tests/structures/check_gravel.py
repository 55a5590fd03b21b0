# Gravel paths of the pebble style (a tile 1 long from its base point, 1 across), 2 wide: scale 2, tiles 2 long.
# - along the picked polyline (0,40)-(20,40), a quarter circle about (20,50) to (30,50), then to (30,60):
#   10 tiles at x = 0, 2, ... 18; 8 on the arc, a chord of 2 apart (the angle 2 asin(0.1) about the centre)
#   and the last shortened to the rest of the chord; 5 at y = 50, 52, ... 58 turned 90 degrees; every tile's
#   corners inside the path's edges, 1 either side of the centre line; the two edge lines of the whole path on
#   layer "碎石路"; the polyline gone, the circle (no centre line) kept;
# - one segment (0,80)-(10,80) drawn point by point: 5 tiles, its two edge lines on the current layer;
# - (0,100)-(10,100), (10,100)-(20,100) taken back, then (10,100)-(10,104): 5 + 2 tiles, edges of the whole path;
# - "创建样式" wrote 碎石路1, 碎石路2 and 圆石 into the style folder, and nothing outside it;
# - "Undo" first took nothing back: (0,120)-(10,120), 5 tiles, and everything before it is still there.
import math
import pathlib
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
tiles = [e for e in msp if e.dxftype() == "INSERT"]
assert all(t.dxf.name == "卵石路1" and t.dxf.layer == "碎石路" for t in tiles)


def near(a, b, tol=1e-6):
    return abs(a - b) < tol


def corners(t):
    a = math.radians(t.dxf.rotation)
    c, s = math.cos(a), math.sin(a)
    p = t.dxf.insert
    for x, y in ((0, -0.5), (1, -0.5), (1, 0.5), (0, 0.5)):
        x, y = x * t.dxf.xscale, y * t.dxf.yscale
        yield p.x + x * c - y * s, p.y + x * s + y * c


def to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    u = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - u * dx, py - ay - u * dy)


def to_centre(px, py):
    straight = min(to_segment(px, py, 0, 40, 20, 40), to_segment(px, py, 30, 50, 30, 60))
    a = math.atan2(py - 50, px - 20)
    arc = abs(math.hypot(px - 20, py - 50) - 10) if -math.pi / 2 - 1e-9 <= a <= 1e-9 else 1e9
    return min(straight, arc)


picked = [t for t in tiles if t.dxf.insert.y < 61 and t.dxf.insert.y > 39]
assert len(picked) == 23, len(picked)
east = sorted(round(t.dxf.insert.x, 6) for t in picked if near(t.dxf.insert.y, 40) and t.dxf.insert.x < 19)
assert east == [2 * k for k in range(10)], east
north = sorted(round(t.dxf.insert.y, 6) for t in picked if near(t.dxf.insert.x, 30) and near(t.dxf.rotation, 90))
assert north == [50, 52, 54, 56, 58], north
step = 2 * math.asin(0.1)
arc = [t for t in picked if not (near(t.dxf.insert.y, 40) and t.dxf.insert.x < 19)
       and not (near(t.dxf.insert.x, 30) and near(t.dxf.rotation, 90))]
arc.sort(key=lambda t: t.dxf.insert.x)
assert len(arc) == 8, len(arc)
for k, t in enumerate(arc):
    a = -math.pi / 2 + k * step
    on_arc = near(t.dxf.insert.x, 20 + 10 * math.cos(a)) and near(t.dxf.insert.y, 50 + 10 * math.sin(a))
    assert on_arc, (k, t.dxf.insert)
    assert near(t.dxf.rotation, math.degrees(k * step + step / 2), 1e-6) or k == 7, (k, t.dxf.rotation)
last = arc[-1]
rest = math.hypot(30 - last.dxf.insert.x, 50 - last.dxf.insert.y)
assert near(last.dxf.xscale, 2 * rest / 2) and near(last.dxf.yscale, 2), (last.dxf.xscale, rest)
for t in picked:
    for x, y in corners(t):
        assert to_centre(x, y) < 1 + 1e-6, (t.dxf.insert, x, y, to_centre(x, y))


def row(y):
    return sorted(round(t.dxf.insert.x, 6) for t in tiles if near(t.dxf.insert.y, y) and near(t.dxf.rotation, 0))


assert row(80) == [0, 2, 4, 6, 8], row(80)
assert row(100) == [0, 2, 4, 6, 8], row(100)
up = sorted(round(t.dxf.insert.y, 6) for t in tiles if near(t.dxf.insert.x, 10) and near(t.dxf.rotation, 90))
assert up == [100, 102], up
assert row(120) == [0, 2, 4, 6, 8], row(120)
assert len(tiles) == 23 + 5 + 7 + 5, len(tiles)

lines = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
joined = sorted((e for e in lines if e.dxf.layer == "碎石路"), key=lambda e: (e.get_points()[0][1], e.get_points()[0][0]))
assert len(joined) == 4, [(e.dxf.layer, e.get_points()) for e in lines]
starts = [tuple(round(v, 6) for v in e.get_points()[0][:2]) for e in joined]
assert starts == [(0, 39), (0, 41), (0, 99), (0, 101)], starts
ends = sorted(tuple(round(v, 6) for v in e.get_points()[-1][:2]) for e in joined)
assert ends == [(9, 104), (11, 104), (29, 60), (31, 60)], ends
assert sum(1 for e in joined if any(abs(p[4]) > 1e-6 for p in e.get_points())) == 2
own = sorted(tuple(round(v, 6) for p in (e.get_points()[0], e.get_points()[-1]) for v in p[:2])
             for e in lines if e.dxf.layer == "0")
assert own == [(0, 79, 10, 79), (0, 81, 10, 81), (0, 119, 10, 119), (0, 121, 10, 121)], own
others = sorted(e.dxftype() for e in msp if e.dxftype() not in ("INSERT", "LWPOLYLINE"))
assert others == ["CIRCLE"], others
assert doc.header["$CLAYER"] == "0"
print("ok", len(tiles), "tiles")
styles = pathlib.Path(sys.argv[1]) / "install" / "应用图库"
made = sorted(p.name for p in (styles / "碎石路").iterdir() if p.name != "卵石路1.dxf")
assert made == ["圆石.dxf", "碎石路1.dxf", "碎石路2.dxf"], made
assert not list(styles.rglob("外面*")), list(styles.rglob("外面*"))
style = ezdxf.readfile(styles / "碎石路" / "碎石路1.dxf")
assert [e.dxftype() for e in style.modelspace()] == ["CIRCLE"]
assert near(style.modelspace()[0].dxf.radius, 1)
assert near(style.header["$INSBASE"][0], -20) and near(style.header["$INSBASE"][1], 0), style.header["$INSBASE"]
