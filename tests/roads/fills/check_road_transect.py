# Three cross-sections on "道路断面", each one "*Road" group, checked against the hand-computed sections:
# A-A at (0,-100), the defaults at 1:500 (k = 2); B-B at (300,-100), four parts at 1:250 (k = 4); C-C at
# (600,-100). With "mm" the one section of the millimetre drawing, at the origin. Levels: top
# of sidewalks and belts 14 above the insertion point, lane edges 10, crowns 10.5; element dimensions on the
# insertion row (texts 3 above), the total 10 below it, the title 21 below with its underline at 28.
# The cancelled drag and the cancelled dialogs leave nothing, not even an empty group.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from fill_checks import load  # noqa: E402

def near(a, b):
    return abs(a - b) < 1e-6


# The fixed sizes of a metre drawing; a millimetre drawing has them times 1000 but for its title places.
METRES = {"u": 1, "title": -21, "underline": -28}
MILLIMETRES = {"u": 1000, "title": -18010, "underline": -24010}


def check(group, x0, y0, outline, lamps, trees, spans, total, title, sizes=METRES):
    u = sizes["u"]
    polylines = [e for e in group if e.dxftype() == "LWPOLYLINE"]
    outlines = [p for p in polylines if len(p) > 2 or p.dxf.color == 1]
    assert len(outlines) == 1
    got = [(round(x - x0, 6), round(y - y0, 6)) for x, y, *_ in outlines[0].get_points()]
    assert got == outline, got
    assert outlines[0].dxf.color == 1 and near(outlines[0].dxf.const_width, 0.6)

    inserts = [e for e in group if e.dxftype() == "INSERT"]
    stands = sorted((e.dxf.name, round(e.dxf.insert.x - x0, 6), round(e.dxf.insert.y - y0, 6)) for e in inserts)
    assert stands == sorted(lamps + trees), stands
    assert all(near(e.dxf.xscale, 25 * u) and near(e.dxf.yscale, 25 * u) for e in inserts)

    texts = [e for e in group if e.dxftype() == "TEXT"]
    dims = sorted((round(t.dxf.align_point.x - x0, 6), round(t.dxf.align_point.y - y0, 6), t.dxf.text)
                  for t in texts if t.dxf.text.strip() != title.strip())
    assert dims == sorted(spans + [(0.0, -7.0 * u, total)]), dims
    assert all(t.dxf.style == "道路断面" and t.dxf.halign == 1 and t.dxf.valign == 2 for t in texts)
    assert all(near(t.dxf.height, 4.5 * u) for t in texts if t.dxf.text != title)
    [head] = [t for t in texts if t.dxf.text == title]
    assert near(head.dxf.height, 8 * u) and near(head.dxf.align_point.x, x0)
    assert near(head.dxf.align_point.y, y0 + sizes["title"])
    underline = [p for p in polylines if p is not outlines[0] and near(p.get_points()[0][1], y0 + sizes["underline"])]
    assert len(underline) == 1 and [round(x - x0, 6) for x, *_ in underline[0].get_points()] == [-41 * u, 41 * u]

    lines = [e for e in group if e.dxftype() == "LINE"]
    rows = sorted({round(l.dxf.start.y - y0, 6) for l in lines if near(l.dxf.start.y, l.dxf.end.y)})
    assert rows == [-10.0 * u, 0.0], rows
    total_line = [l for l in lines if near(l.dxf.start.y, y0 - 10 * u) and near(l.dxf.end.y, y0 - 10 * u)]
    half = outline[-1][0]
    assert [round(total_line[0].dxf.start.x - x0, 6), round(total_line[0].dxf.end.x - x0, 6)] == [-half, half]
    marks = sorted(round(l.dxf.start.x - x0, 6) for l in lines if near(l.dxf.start.x, l.dxf.end.x)
                   and near(abs(l.dxf.end.y - l.dxf.start.y), 6 * u) and near(l.dxf.start.y + l.dxf.end.y, 2 * y0))
    return marks


if len(sys.argv) > 2 and sys.argv[2] == "mm":
    # The defaults in a millimetre drawing: widths 8000 and 32000, block scales 25000, at 1:500 (k = 2).
    doc = load(sys.argv[1] + "/out.dxf")
    [group] = [list(g) for _, g in doc.groups if len(list(g))]
    marks = check(group, 0, 0,
                  [(-80000, 14000), (-64000, 14000), (-64000, 10000), (0, 10500), (64000, 10000), (64000, 14000),
                   (80000, 14000)],
                  [("立面灯01", -69000, 14000), ("立面灯01", 69000, 14000)],
                  [("立面树01", -69000, 14000), ("立面树01", 69000, 14000)],
                  [(-72000, 3000, "8000"), (-32000, 3000, "32000"), (32000, 3000, "32000"), (72000, 3000, "8000")],
                  "80000", " A-A 断面 比例 1:500 ", MILLIMETRES)
    assert marks == [-80000, -64000, 0, 64000, 80000], marks
    # The layer current before the command is current again.
    assert doc.header["$CLAYER"] == "0", doc.header["$CLAYER"]
    print("ok")
    sys.exit(0)

doc = load(sys.argv[1] + "/out.dxf")
section = [e for e in doc.modelspace() if e.dxf.layer == "道路断面"]
groups = [list(g) for name, g in doc.groups if any(e.dxf.layer == "道路断面" for e in g)]
assert len(groups) == 3, len(groups)
assert sum(len(g) for g in groups) == len(section)
assert len([g for _, g in doc.groups if len(list(g)) == 0]) == 0




def titled(label):
    return next(g for g in groups if any(e.dxftype() == "TEXT" and label in e.dxf.text for e in g))


aa, bb, cc = titled("A-A"), titled("B-B"), titled("C-C")

marks = check(aa, 0, -100,
              [(-80, 14), (-64, 14), (-64, 10), (0, 10.5), (64, 10), (64, 14), (80, 14)],
              [("立面灯01", -69, 14), ("立面灯01", 69, 14)],
              [("立面树01", -69, 14), ("立面树01", 69, 14)],
              [(-72, 3, "8"), (-32, 3, "32"), (32, 3, "32"), (72, 3, "8")], "80", " A-A 断面 比例 1:500 ")
assert marks == [-80, -64, 0, 64, 80], marks

marks = check(bb, 300, -100,
              [(-98, 14), (-78, 14), (-78, 10), (-66, 10.5), (-54, 10), (-54, 14), (-46, 14), (-46, 10),
               (-26, 10.5), (-6, 10), (-6, 14), (6, 14), (6, 10), (26, 10.5), (46, 10), (46, 14), (54, 14),
               (54, 10), (66, 10.5), (78, 10), (78, 14), (98, 14)],
              [("立面灯02", 0, 14), ("立面灯02", -50, 14), ("立面灯02", 50, 14)],
              [("立面树01", x, 14) for x in (-83, -50, 50, 83)],
              [(-88, 3, "5"), (-66, 3, "6"), (-50, 3, "2"), (-26, 3, "10"), (0, 3, "3"), (26, 3, "10"),
               (50, 3, "2"), (66, 3, "6"), (88, 3, "5")], "49", " B-B 断面 比例 1:250 ")
assert marks == [-98, -78, -54, -46, -6, 6, 46, 54, 78, 98], marks

# C-C: 一块板型 chosen after a belt width was typed: only sidewalks 5 and motor lanes 10 are stored (the rest as
# 0, the total 30), drawn at 1:500 with the side lamps 立面灯02 kept from B-B.
marks = check(cc, 600, -100,
              [(-30, 14), (-20, 14), (-20, 10), (0, 10.5), (20, 10), (20, 14), (30, 14)],
              [("立面灯02", -25, 14), ("立面灯02", 25, 14)],
              [("立面树01", -25, 14), ("立面树01", 25, 14)],
              [(-25, 3, "5"), (-10, 3, "10"), (10, 3, "10"), (25, 3, "5")], "30", " C-C 断面 比例 1:500 ")
assert marks == [-30, -20, 0, 20, 30], marks

# The elevations are the library's own drawings: a lamp 0.8 and a tree 0.9 high, 20 and 22.5 at scale 25.
for name, height in (("立面灯01", 0.8), ("立面树01", 0.9)):
    from ezdxf import bbox
    extents = bbox.extents(doc.blocks.get(name))
    assert near(extents.extmin.y, 0) and abs(extents.extmax.y - height) < 1e-3, (name, extents)
print("ok")
