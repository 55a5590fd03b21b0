# The line (0,0)-(40,0) became one sewer pipe and the closed storm outline
# (0,20)-(30,20)-(30,50)-(0,50) three pipes: two-vertex 2D polylines on layer
# "管线" carrying "管线" (是, name, code, DN, outer diameter, remark) and on
# each vertex "管线顶点" (是, elevation). The sewer pipe was retagged with a
# remark; 2.5 was set where the first two storm pipes meet. The sewer pipe keeps the linetype offered first
# ("Continuous"), the storm pipes the one chosen from the pipe linetype file. The circle stays,
# the layer "0" stays current.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
kinds = sorted(e.dxftype() for e in msp)
assert kinds == ["CIRCLE", "POLYLINE", "POLYLINE", "POLYLINE", "POLYLINE"], kinds
assert doc.header["$CLAYER"] == "0"


def record(entity, app):
    tags = [t.value for t in entity.get_xdata(app)] if entity.has_xdata(app) else []
    pairs, key = {}, None
    for value in tags:
        if value in ("{", "}"):
            continue
        if key is None:
            key = value
        else:
            pairs[key], key = value, None
    return pairs


pipes = [e for e in msp if e.dxftype() == "POLYLINE"]
by_start = {}
for pipe in pipes:
    assert pipe.dxf.layer == "管线"
    points = [tuple(round(c, 9) for c in v.dxf.location)[:2] for v in pipe.vertices]
    assert len(points) == 2, points
    elevations = [record(v, "管线顶点").get("顶点标高") for v in pipe.vertices]
    by_start[points[0]] = (points[1], record(pipe, "管线"), elevations, pipe)

end, sewer, elevations, pipe = by_start[(0, 0)]
assert end == (40, 0)
assert sewer == {"是": "是", "管线名称": "污水", "管线代号": "W", "公称通径": "500", "最大外径": "600",
                 "管线说明": "检查井间"}, sewer
assert elevations == ["1.2", "0.8"], elevations
assert pipe.dxf.color == 7
# No linetype was chosen: the list offers "Continuous" first and the pipe gets it, not BYLAYER.
assert pipe.dxf.linetype == "Continuous", pipe.dxf.linetype
assert all(v.dxf.start_width == 0.25 and v.dxf.end_width == 0.25 for v in pipe.vertices)

storm = {(0, 20): ((30, 20), ["0", "2.5"]), (30, 20): ((30, 50), ["2.5", "0"]), (30, 50): ((0, 50), ["0", "0"])}
for start, (want_end, want_elevations) in storm.items():
    end, values, elevations, pipe = by_start[start]
    assert end == want_end, (start, end)
    assert values["管线名称"] == "雨水" and values["管线代号"] == "Y" and values["最大外径"] == "400", values
    assert elevations == want_elevations, (start, elevations)
    assert pipe.dxf.linetype == "PIPE_WATER", pipe.dxf.linetype
print("ok")
