"""Checks that a drawing saved by korvelcad keeps what the original had:
every entity with its handle and type, its xdata, the geometry of its lines,
circles, arcs and block references, the records, the group, the block's
attribute, each edge or vertex of the hatch's loops and the area of its bulged
island, and a declaration in CLASSES for every record type that needs one, as
the original file declared it, with the instance counts of the saved file."""
import math
import sys

import ezdxf
from ezdxf import path as ezpath
from ezdxf.math import area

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


def loop_area(boundary):
    # ezdxf draws the arcs as Bezier curves, a little outside the circle.
    return abs(area(ezpath.from_hatch_boundary_path(boundary).flattening(0.001)))


island = [n for n in new.values() if n.dxftype() == "HATCH" and n.dxf.color == 4]
if len(island) != 1:
    problems.append(f"{len(island)} hatches with the bulged island")
else:
    areas = sorted(loop_area(b) for b in island[0].paths)
    if not (math.isclose(areas[0], 100 * math.pi, rel_tol=1e-3) and math.isclose(areas[1], 1200, rel_tol=1e-9)):
        problems.append(f"hatch loop areas {areas}, expected {100 * math.pi:.4f} and 1200")
    if not all(b.is_closed for b in island[0].paths):
        problems.append("a polyline loop of the hatch is not marked closed")

# Types that need no class record: those of the releases before CLASSES.
BUILTIN = {
    "3DFACE", "3DSOLID", "ARC", "ATTDEF", "ATTRIB", "BODY", "CIRCLE", "DIMENSION", "ELLIPSE", "INSERT", "LEADER",
    "LINE", "MLINE", "MTEXT", "OLEFRAME", "POINT", "POLYLINE", "RAY", "REGION", "SEQEND", "SHAPE", "SOLID", "SPLINE",
    "TEXT", "TOLERANCE", "TRACE", "VERTEX", "VIEWPORT", "XLINE", "DICTIONARY", "GROUP", "MLINESTYLE",
}


def raw_sections(file_name):
    """The records of each section of a DXF file: (type, [(code, value), ...])."""
    with open(file_name, encoding="utf-8") as f:
        lines = [line.strip() for line in f]
    pairs = list(zip(lines[0::2], lines[1::2]))
    sections, current, record = {}, None, None
    for code, value in pairs:
        if code != "0":
            if record is not None:
                record[1].append((int(code), value))
            if current is None and code == "2":
                current = value
                sections[current] = []
            continue
        if value == "SECTION":
            current, record = None, None
        elif value == "ENDSEC":
            current, record = None, None
        elif current is not None:
            record = (value, [])
            sections[current].append(record)
    return sections


def classes(sections):
    found = {}
    for kind, groups in sections.get("CLASSES", []):
        if kind == "CLASS":
            g = dict(groups)
            found[g[1]] = (g[2], g[3], int(g[90]), int(g[91]), int(g[280]), int(g[281]))
    return found


def record_counts(sections):
    """How many records of each type that needs a class record the file holds."""
    counts = {}
    for section in ("BLOCKS", "ENTITIES", "OBJECTS"):
        for kind, _ in sections.get(section, []):
            if kind not in BUILTIN and kind not in ("BLOCK", "ENDBLK"):
                counts[kind] = counts.get(kind, 0) + 1
    return counts


original, saved = raw_sections(sys.argv[1]), raw_sections(sys.argv[2])
declared = classes(saved)
counts = record_counts(saved)
for kind, count in sorted(counts.items()):
    if kind not in declared:
        problems.append(f"{count} {kind} records saved without a CLASS record")
    elif declared[kind][3] != count:
        problems.append(f"class {kind} counts {declared[kind][3]} instances, the file holds {count}")
for kind, (cpp, app, flags, _, proxy, entity) in classes(original).items():
    kept = declared.get(kind)
    if kept is None:
        problems.append(f"class record {kind} dropped")
    elif kept[:3] != (cpp, app, flags) or kept[4:] != (proxy, entity):
        problems.append(f"class record {kind} changed: {kept}, read {(cpp, app, flags, proxy, entity)}")
# The objects of classes the host does not model are carried through.
for kind, count in record_counts(original).items():
    if counts.get(kind, 0) != count:
        problems.append(f"{count} {kind} records read, {counts.get(kind, 0)} saved")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
