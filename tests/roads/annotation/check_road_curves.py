# The two labels stand as hand-computed: JD1 on the quarter circle of radius 100 (T 100, L 157.08, E 41.42,
# JD point (100, 100)), ZD7 on the clockwise 60-degree arc of radius 50 about (300, -50) (T 28.87, L 52.36,
# E 7.74, JD point (328.87, 0)); records, marks, groups and the counter (8, ZD) agree; the cancelled pick drew
# nothing. JD1's radius was then edited to 120.00: its record and its radius text say "R=120.00", the rest
# kept their strings.
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
auditor = doc.audit()
assert not auditor.has_errors, [str(e) for e in auditor.errors]
msp = doc.modelspace()
texts = [t for t in msp.query("TEXT") if t.dxf.layer == "曲线要素"]
assert len(texts) == 12, len(texts)


def mark(entity):
    tags = entity.get_xdata("曲线要素文本记号")
    values = [value for code, value in tags if code == 1000]
    return values[values.index("文本记号") + 1]


def label(name, centre, jd, lines):
    own = [t for t in texts if mark(t) == name]
    assert [t.dxf.text for t in own] == [name] + lines, [t.dxf.text for t in own]
    ux, uy = centre[0] - jd[0], centre[1] - jd[1]
    d = math.hypot(ux, uy)
    ux, uy = ux / d, uy / d
    expected = [jd, centre] + [(centre[0] + ux * 5 * 4 / 3 * k, centre[1] + uy * 5 * 4 / 3 * k) for k in (1, 2, 3, 4)]
    rotation = math.degrees(math.atan2(uy, ux) + 1.5707963) % 360
    for text, point in zip(own, expected):
        p = text.dxf.align_point
        assert abs(p.x - point[0]) < 1e-3 and abs(p.y - point[1]) < 1e-3, (text.dxf.text, p, point)
        assert abs(text.dxf.height - 5) < 1e-9
        assert abs(text.dxf.rotation % 360 - rotation) < 1e-4, (text.dxf.rotation, rotation)
        assert text.dxf.style == "道路"
    record = doc.rootdict["曲线要素"][name]
    assert [value for code, value in record.tags] == lines[0:5], record.tags
    groups = {g.dxf.handle: g for g in doc.groups.groups()}
    owners = [g for g in doc.groups.groups() if all(t in g for t in own)]
    assert len(owners) == 1 and len(owners[0]) == 6, groups


label("JD1", (0, 0), (100, 100), ["α= 90d0'0\"", "R=120.00", "T= 100.00", "L= 157.08", "E= 41.42"])
label("ZD7", (300, -50), (328.867513, 0), ["α= 60d0'0\"", "R= 50.00", "T= 28.87", "L= 52.36", "E= 7.74"])
counter = doc.rootdict["CurveElement"]["CurveNo"]
assert list(counter.tags) == [(70, 8), (1, "ZD")], counter.tags
assert doc.header["$CLAYER"] == "0"
assert doc.styles.get("道路").dxf.width == 0.8
print("ok")
