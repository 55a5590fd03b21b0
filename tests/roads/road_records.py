# What the road checks share: reading the road records of a drawing with ezdxf.
import ezdxf


def records(entity, app):
    """The record of one application as a dict of key -> value (keys and values as pairs of 1000 strings)."""
    if not entity.has_xdata(app):
        return {}
    tags = [t.value for t in entity.get_xdata(app) if t.code == 1000]
    return dict(zip(tags[0::2], tags[1::2]))


def load(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    roads = []
    for e in doc.modelspace().query("LWPOLYLINE"):
        record = records(e, "道路中心线")
        if record:
            roads.append({"entity": e, "record": record})
    return doc, roads


def span(entity):
    points = entity.get_points("xy")
    return points[0], points[1]


def near(p, q, tol=1e-6):
    return abs(p[0] - q[0]) < tol and abs(p[1] - q[1]) < tol


def by_handle(doc, handle):
    entity = doc.entitydb.get(handle)
    assert entity is not None and entity.is_alive, handle
    return entity


def pieces_of(doc, road):
    keys = ["道路左车道句柄", "道路右车道句柄", "道路左人行道句柄", "道路右人行道句柄"]
    return {k: by_handle(doc, road["record"][k]) for k in keys if k in road["record"]}


def check_road(doc, road, grade, total, carriageway, sidewalk):
    """A segment's record and its edges: layers, the back-links and the offsets from the centre line."""
    e, rec = road["entity"], road["record"]
    assert e.dxf.layer == "道路中心线", e.dxf.layer
    assert rec["道路等级"] == grade and rec["道路总宽度"] == total, rec
    for side in ("左", "右"):
        assert rec["道路%s车道宽" % side] == carriageway, rec
        assert rec["道路%s人行道宽" % side] == sidewalk, rec
    edges = pieces_of(doc, road)
    assert len(edges) == (4 if float(sidewalk) > 0 else 2), sorted(edges)
    (x0, y0), (x1, y1) = span(e)
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    sides = {}
    straight = abs(e.get_points("xyb")[0][2]) <= 1e-6
    for key, edge in edges.items():
        assert records(edge, "车人道线") == {"道路中心线句柄": e.dxf.handle}, key
        assert edge.dxf.layer == ("道路人行道线" if "人行道" in key else "道路车道线"), key
        if not straight:
            continue
        offset = float(carriageway) + (float(sidewalk) if "人行道" in key else 0)
        # Signed distance of the edge's vertices from the centre line's chord. A bend may have turned the
        # segment's lines round, so only the sizes and that left and right lie apart are checked.
        for ex, ey in span(edge):
            distance = (ex - x0) * -uy + (ey - y0) * ux
            assert abs(abs(distance) - offset) < 1e-6, (key, distance, offset)
        sides.setdefault("左" in key, set()).add(distance > 0)
    assert all(len(s) == 1 for s in sides.values()) and (not sides or sides.get(True) != sides.get(False)), sides
