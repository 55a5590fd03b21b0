"""Checks that a drawing saved by korvelcad keeps what the original had:
every entity with its handle and type, its xdata, the geometry of its lines,
circles, arcs and block references, the records, the group, the block's
attribute and each edge or vertex of the hatch's loops."""
import math
import sys

import ezdxf

before = ezdxf.readfile(sys.argv[1])
after = ezdxf.readfile(sys.argv[2])
problems = []

audit = after.audit()
if audit.has_errors:
    problems.append(f"audit: {[str(e) for e in audit.errors]}")


def entities(doc):
    return {e.dxf.handle: e for e in doc.modelspace()}


def numbers(*values):
    """Flattens points and numbers into one tuple of floats."""
    out = []
    for v in values:
        if isinstance(v, (int, float, bool)):
            out.append(float(v))
        else:
            out.extend(float(c) for c in v)
    return tuple(out)


def same(a, b):
    return len(a) == len(b) and all(math.isclose(x, y, rel_tol=1e-12, abs_tol=1e-9) for x, y in zip(a, b))


def geometry(e):
    """The numbers that place and shape an entity, for the kinds compared by value."""
    kind, d = e.dxftype(), e.dxf
    if kind == "LINE":
        return numbers(d.start, d.end)
    if kind == "CIRCLE":
        return numbers(d.center, d.radius)
    if kind == "ARC":
        return numbers(d.center, d.radius, d.start_angle, d.end_angle)
    if kind == "INSERT":
        return numbers(d.insert, d.xscale, d.yscale, d.zscale, d.rotation)
    return None


def edge_numbers(edge):
    kind = type(edge).__name__
    if kind == "LineEdge":
        return (kind,) + numbers(edge.start, edge.end)
    if kind == "ArcEdge":
        return (kind,) + numbers(edge.center, edge.radius, edge.start_angle, edge.end_angle, edge.ccw)
    if kind == "EllipseEdge":
        return (kind,) + numbers(edge.center, edge.major_axis, edge.ratio, edge.start_angle, edge.end_angle, edge.ccw)
    if kind == "SplineEdge":
        return (kind,) + numbers(*edge.control_points, edge.degree, *edge.knot_values)
    return (kind,)


def loop(path):
    """A hatch loop as its kind and numbers: polyline vertices with bulges, or its edges."""
    if hasattr(path, "vertices"):
        return [("polyline",) + numbers(*path.vertices)]
    return [edge_numbers(edge) for edge in path.edges]


def same_loops(a, b):
    if len(a) != len(b):
        return False
    for x, y in zip(a, b):
        lx, ly = loop(x), loop(y)
        if len(lx) != len(ly) or any(p[0] != q[0] or not same(p[1:], q[1:]) for p, q in zip(lx, ly)):
            return False
    return True


old, new = entities(before), entities(after)
for handle, e in old.items():
    n = new.get(handle)
    if n is None:
        problems.append(f"{e.dxftype()} {handle} lost")
        continue
    if n.dxftype() != e.dxftype():
        problems.append(f"{handle}: {e.dxftype()} became {n.dxftype()}")
    if e.has_xdata("道路中心线") and list(e.get_xdata("道路中心线")) != list(n.get_xdata("道路中心线")):
        problems.append(f"{handle}: xdata changed")

for e in old.values():
    n = new.get(e.dxf.handle)
    if n is None:
        continue
    kind = e.dxftype()
    if kind == "LWPOLYLINE" and list(e.get_points("xyseb")) != list(n.get_points("xyseb")):
        problems.append("lightweight polyline vertices, widths or bulges changed")
    if kind == "POLYLINE":
        old_x = [list(v.get_xdata("道路中心线")) for v in e.vertices]
        new_x = [list(v.get_xdata("道路中心线")) for v in n.vertices]
        if old_x != new_x:
            problems.append("2D polyline vertex xdata changed")
    if kind in ("TEXT", "MTEXT") and e.dxf.text != n.dxf.text:
        problems.append(f"{kind} text changed: {n.dxf.text!r}")
    if kind == "INSERT":
        if [(a.dxf.tag, a.dxf.text) for a in e.attribs] != [(a.dxf.tag, a.dxf.text) for a in n.attribs]:
            problems.append("block attributes changed")
    if kind == "HATCH" and not same_loops(e.paths, n.paths):
        problems.append(f"hatch {e.dxf.handle} loops changed")
    shape = geometry(e)
    if shape is not None and not same(shape, geometry(n)):
        problems.append(f"{kind} {e.dxf.handle} moved or changed shape: {shape} became {geometry(n)}")
    if kind == "SPLINE" and [tuple(p) for p in e.fit_points] != [tuple(p) for p in n.fit_points]:
        problems.append("spline fit points changed")
    if kind == "ELLIPSE" and (e.dxf.start_param, e.dxf.end_param) != (n.dxf.start_param, n.dxf.end_param):
        problems.append("ellipse parameters changed")

if "绿化" not in after.layers or "道路中心线" not in after.layers:
    problems.append("Chinese layer names lost")
try:
    tags = list(after.rootdict["系统初始化"]["比例字高"].tags)
    if [(t.code, t.value) for t in tags] != [(70, 1000), (40, 5.0), (70, 0)]:
        problems.append(f"xrecord changed: {tags}")
except (KeyError, ezdxf.DXFError) as err:
    problems.append(f"xrecord lost: {err}")
group = after.groups.get("道路组")
if group is None or sorted(e.dxf.handle for e in group) != sorted(e.dxf.handle for e in before.groups.get("道路组")):
    problems.append("group lost or changed")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
