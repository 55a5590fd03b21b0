# FILLTPLOT and FILLSPLOT: the class fill of R (chosen in the picker) with subclasses reached plot 1 (R12) only:
# 居住 at scale 20 and a colour block, both in the class colour 50, leaving the building open; the selection fill
# gave the circle 绿地 at scale 20 in colour 7 and a colour block in colour 50, on the layers of the stored class
# R; the open polyline was closed.
from plot_fills import check_fill, hatches_on, load

doc = load()
msp = doc.modelspace()
patterns = hatches_on(msp, "地块-R-图案")
blocks = hatches_on(msp, "地块-R-色块")
assert len(patterns) == 2 and len(blocks) == 2 and len(msp.query("HATCH")) == 4, [
    (h.dxf.layer, h.dxf.pattern_name) for h in msp.query("HATCH")]
by_pattern = {h.dxf.pattern_name: h for h in patterns}
square1 = [((0, 0), (100, 100)), ((40, 40), (60, 60))]
check_fill(by_pattern["居住"], "居住", 50, square1, 20.0)
circle = [((140, 190), (160, 210))]
check_fill(by_pattern["绿地"], "绿地", 7, circle, 20.0)
plot_block = [h for h in blocks if len(h.paths) == 2]
assert len(plot_block) == 1
check_fill(plot_block[0], "SOLID", 50, square1)
circle_block = [h for h in blocks if len(h.paths) == 1]
assert len(circle_block) == 1
check_fill(circle_block[0], "SOLID", 50, circle)
opened = [e for e in msp.query("LWPOLYLINE") if len(e) == 3]
assert len(opened) == 1 and opened[0].closed
assert not msp.query("LINE") or all(e.dxf.layer == "地块-R-图案" for e in msp.query("LINE"))
print("ok")
