# FILLPLOT run twice: plot 1 (R12) has one pattern 居住 (scale 50, colour 7) and one colour block in colour 50
# on the layers of R, both leaving its building open; plot 2 (G1) has 绿地 and a block in colour 81 on the layers
# of G; plot 3 (X1) has none; the line drawn on 地块-R-图案 before is gone. Colour blocks lie lowest, patterns
# above them, the outlines above both. SHOWPLOTPATTERN 1 turned the colour-block layers off and left the
# pattern and plot layers on.
from plot_fills import check_fill, hatches_on, load

doc = load()
msp = doc.modelspace()
square1 = [((0, 0), (100, 100)), ((40, 40), (60, 60))]
square2 = [((200, 0), (300, 100))]
r_pattern = hatches_on(msp, "地块-R-图案")
r_block = hatches_on(msp, "地块-R-色块")
g_pattern = hatches_on(msp, "地块-G-图案")
g_block = hatches_on(msp, "地块-G-色块")
assert len(r_pattern) == 1 and len(r_block) == 1 and len(g_pattern) == 1 and len(g_block) == 1, [
    (h.dxf.layer, h.dxf.pattern_name) for h in msp.query("HATCH")]
assert len(msp.query("HATCH")) == 4
check_fill(r_pattern[0], "居住", 7, square1, 50.0)
check_fill(r_block[0], "SOLID", 50, square1)
check_fill(g_pattern[0], "绿地", 7, square2, 50.0)
check_fill(g_block[0], "SOLID", 81, square2)
assert not msp.query("LINE"), "the line on the fill layer stays"

order = [e.dxf.handle for e in msp]
sort = dict(msp.get_redraw_order())
key = lambda e: int(sort.get(e.dxf.handle, e.dxf.handle), 16)
outline1 = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "地块-R12"][0]
assert key(r_block[0]) < key(r_pattern[0]) < key(outline1), (key(r_block[0]), key(r_pattern[0]), key(outline1))
assert key(g_block[0]) < key(g_pattern[0])

layers = doc.layers
for name in ("地块-R-色块", "地块-G-色块"):
    assert layers.get(name).is_off(), name
for name in ("地块-R-图案", "地块-G-图案", "地块-R12", "地块-G1"):
    assert layers.get(name).is_on(), name
print("ok")
