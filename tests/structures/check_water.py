# Water areas on layer "水域":
# - the pond, a closed spline through (0,0), (20,0), (20,20), (0,20): a second water line inside it, 1 from it
#   (half the spacing of 2); bank tiles of the pebble style (1 by 1) at scale 1 from the spline's start, one
#   every 1 along it (each the chord of an arc of 1 to the next), each turned towards the next, all in one group;
# - the stream, an open spline, alone; the cancelled one left nothing; the layer current before is current.
import math
import sys

import ezdxf
import ezdxf.path

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
assert all(e.dxf.layer == "水域" for e in msp), {e.dxf.layer for e in msp}
splines = [e for e in msp if e.dxftype() == "SPLINE"]
assert len(splines) == 3, len(splines)


def passes_origin(s):
    return any(p.magnitude < 1e-6 for p in ezdxf.path.make_path(s).flattening(0.01))


pond = next(s for s in splines if s.closed and passes_origin(s))
stream = next(s for s in splines if not s.closed)
edge = list(ezdxf.path.make_path(pond).flattening(0.0005))
length = sum(a.distance(b) for a, b in zip(edge, edge[1:]))


def to_edge(p):
    best = 1e9
    for a, b in zip(edge, edge[1:]):
        d = b - a
        u = max(0.0, min(1.0, (p - a).dot(d) / d.dot(d)))
        best = min(best, (p - (a + d * u)).magnitude)
    return best


inner = [e for e in splines if e is not pond and e is not stream]
assert len(inner) == 1, [e.dxftype() for e in inner]
for p in list(ezdxf.path.make_path(inner[0]).flattening(0.01))[::7]:
    assert abs(to_edge(p) - 1) < 0.02, (p, to_edge(p))


def inside(p):
    crossings = 0
    for a, b in zip(edge, edge[1:]):
        if (a.y > p.y) != (b.y > p.y) and p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y):
            crossings += 1
    return crossings % 2 == 1


assert all(inside(p) for p in ezdxf.path.make_path(inner[0]).flattening(0.05))

tiles = [e for e in msp if e.dxftype() == "INSERT"]
assert all(t.dxf.name == "卵石路1" and abs(t.dxf.xscale - 1) < 1e-9 and abs(t.dxf.yscale - 1) < 1e-9 for t in tiles)
assert len(tiles) == int(length + 1e-6) + 1, (len(tiles), length)
at = [t.dxf.insert for t in tiles]
assert at[0].isclose(edge[0], abs_tol=1e-6), (at[0], edge[0])
for t, p, q in zip(tiles, at, at[1:]):
    assert 0.99 < p.distance(q) <= 1 + 1e-6, p.distance(q)
    assert to_edge(p) < 1e-3
    direction = math.degrees(math.atan2(q.y - p.y, q.x - p.x)) % 360
    assert abs((t.dxf.rotation - direction + 180) % 360 - 180) < 1e-6, (t.dxf.rotation, direction)
groups = [set(e.dxf.handle for e in g) for _, g in doc.groups]
assert groups == [{t.dxf.handle for t in tiles}], [len(g) for g in groups]
assert doc.header["$CLAYER"] == "0"
print("ok", len(tiles), "banks along", round(length, 3))
