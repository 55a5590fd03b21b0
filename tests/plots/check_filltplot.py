# FILLTPLOT and FILLSPLOT: the class fill of R1 with subclasses reached plot 1 (R12) only: 居住 at scale 20,
# colour 7, and a colour block in colour 1, both leaving the building open; the selection fill gave the circle
# 绿地 at scale 20 and a colour block, on the layers of the stored class R1; the open polyline was closed.
from plot_fills import check_fill, hatches_on, load

doc = load()
msp = doc.modelspace()
patterns = hatches_on(msp, "地块-R1-图案")
blocks = hatches_on(msp, "地块-R1-色块")
assert len(patterns) == 2 and len(blocks) == 2 and len(msp.query("HATCH")) == 4, [
    (h.dxf.layer, h.dxf.pattern_name) for h in msp.query("HATCH")]
by_pattern = {h.dxf.pattern_name: h for h in patterns}
square1 = [((0, 0), (100, 100)), ((40, 40), (60, 60))]
check_fill(by_pattern["居住"], "居住", 7, square1, 20.0)
circle = [((140, 190), (160, 210))]
check_fill(by_pattern["绿地"], "绿地", 7, circle, 20.0)
plot_block = [h for h in blocks if len(h.paths) == 2]
assert len(plot_block) == 1
check_fill(plot_block[0], "SOLID", 1, square1)
opened = [e for e in msp.query("LWPOLYLINE") if len(e) == 3]
assert len(opened) == 1 and opened[0].closed
assert not msp.query("LINE") or all(e.dxf.layer == "地块-R-图案" for e in msp.query("LINE"))
print("ok")
