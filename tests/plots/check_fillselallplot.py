# FILLSELALLPLOT twice around plot 2 only: two patterns 绿地 and two colour blocks in colour 81 on the layers
# of G, nothing for plot 1 that the boundary cut, and no boundary left; SHOWPLOTPATTERN left every layer on and
# stacked the patterns above the plot outline and the colour blocks below it.
from plot_fills import check_fill, hatches_on, load

doc = load()
msp = doc.modelspace()
square2 = [((200, 0), (300, 100))]
patterns = hatches_on(msp, "地块-G-图案")
blocks = hatches_on(msp, "地块-G-色块")
assert len(patterns) == 2 and len(blocks) == 2 and len(msp.query("HATCH")) == 4
for h in patterns:
    check_fill(h, "绿地", 7, square2, 50.0)
for h in blocks:
    check_fill(h, "SOLID", 81, square2)
# The three plots, the building and the open polyline: the boundary drawn for the command is gone.
assert len(msp.query("LWPOLYLINE")) == 5, len(msp.query("LWPOLYLINE"))
assert all(layer.is_on() for layer in doc.layers)
sort = dict(msp.get_redraw_order())
key = lambda e: int(sort.get(e.dxf.handle, e.dxf.handle), 16)
outline2 = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "地块-G1"][0]
assert max(key(h) for h in blocks) < key(outline2) < min(key(h) for h in patterns)
print("ok")
