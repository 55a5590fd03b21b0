# PLOTATTRDIM: a 4 x 2 table of cells 36 wide and 7.2 high (text height 4) with its top-left corner at
# (210,90) on "地块属性标注": 地块编号 | 地块类别 over 2 | G1 绿地, then 地块面积 | (empty) over 1.0000 | (empty).
# The knock-out rectangle (210,90)-(282,61.2) stays, and plot 2's pattern was rebuilt with it as an island,
# keeping its layer, colour and fill record; the colour block was not touched.
from plot_fills import check_fill, hatches_on, load

doc = load()
msp = doc.modelspace()
texts = [e for e in msp.query("TEXT") if e.dxf.layer == "地块属性标注"]
cells = {}
for t in texts:
    p = t.dxf.align_point if t.dxf.halign or t.dxf.valign else t.dxf.insert
    col = int((p[0] - 210) // 36)
    row = int((90 - p[1]) // 7.2)
    cells[(row, col)] = t.dxf.text
    assert abs(t.dxf.height - 4) < 1e-9, t.dxf.height
expected = {(0, 0): "地块编号", (0, 1): "地块类别", (1, 0): "2", (1, 1): "G1 绿地", (2, 0): "地块面积",
            (3, 0): "1.0000"}
assert {k: v for k, v in cells.items() if v} == expected, cells
square2 = [((200, 0), (300, 100))]
box = ((210, 61.2), (282, 90))
patterns = hatches_on(msp, "地块-G-图案")
assert len(patterns) == 1
check_fill(patterns[0], "绿地", 7, square2 + [box], 50.0)
blocks = hatches_on(msp, "地块-G-色块")
assert len(blocks) == 1
check_fill(blocks[0], "SOLID", 81, square2)
rect = [e for e in msp.query("LWPOLYLINE") if sorted((round(x, 6), round(y, 6)) for x, y, *_ in e.get_points())
        == sorted([(210, 90), (210, 61.2), (282, 61.2), (282, 90), (210, 90)])]
assert len(rect) == 1, "the knock-out rectangle"
print("ok")
