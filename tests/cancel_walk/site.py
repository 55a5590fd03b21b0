"""Draws the typical site the cancel walk starts from: `site.py KORVELCAD INSTALL_IMAGE RUN_FOLDER`, leaving
RUN_FOLDER/site.dxf.

A metre drawing (its drawing-scale record: scale 1000, text height 5, unit flag clear) with plain entities written
here (start.dxf), and then, through korvelcad, what the modules' own commands make on it (site.scr): roads with a
bend, a junction, a flare and a lay-by, curve labels and belts; planting; buildings and floor labels; plots with
red lines and fills; pipes; hatches, blocks and tables. Each module works in its own part of the site, far enough
from the others that a pick or a window finds only its own things."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session  # noqa: E402


def build(doc, _):
    msp = doc.modelspace()
    # Roads: two planted trees (the block 旧树, a crown of radius 2) beside the roads.
    doc.blocks.new("旧树").add_circle((0, 0), 2)
    for x in (300, 320):
        msp.add_blockref("旧树", (x, -100))
    # Planting, paths and schedules, from x 2000.
    for name in ("地形", "乔木", "HomeDTM"):
        doc.layers.add(name)
    doc.blocks.new("树").add_circle((0, 0), 1)
    for y, z in ((300, 100), (310, 110), (320, 120)):
        msp.add_line((2000, y, z), (2100, y, z), dxfattribs={"layer": "地形"})
    msp.add_3dface([(2000, 400, 0), (2100, 400, 10), (2000, 500, 20)], dxfattribs={"layer": "HomeDTM"})
    msp.add_3dface([(2100, 400, 10), (2100, 500, 30), (2000, 500, 20)], dxfattribs={"layer": "HomeDTM"})
    for x, y in ((2020, 303), (2030, 312)):
        msp.add_blockref("树", (x, y), dxfattribs={"layer": "乔木"})
    msp.add_lwpolyline([(2200, 0), (2220, 0), (2220, 10), (2200, 10)], close=True)
    msp.add_circle((2260, 5), 8)
    msp.add_line((2300, 0), (2340, 0))
    msp.add_lwpolyline([(2300, 20), (2340, 20)])
    for a, b in (((2400, 9), (2420, 9)), ((2400, 11), (2420, 11)), ((2409, 0), (2409, 20)), ((2411, 0), (2411, 20))):
        msp.add_line(a, b)
    msp.add_lwpolyline([(2500, 0), (2520, 0), (2520, 10), (2500, 10)], close=True)
    msp.add_lwpolyline([(2600, 0), (2620, 0), (2620, 20)])
    # Plots and indices, from x 8000: three closed outlines (the third is no plot yet).
    for x in (8000, 8200, 8400):
        msp.add_lwpolyline([(x, 0), (x + 100, 0), (x + 100, 100), (x, 100)], close=True)
    # Tools, from x 10000.
    msp.add_lwpolyline([(10000, 0), (10012.5, 0), (10012.5, 10), (10000, 10)], close=True)
    msp.add_lwpolyline([(10100, 0), (10200, 0), (10200, 60), (10100, 60)], close=True)
    msp.add_circle((10150, 30), 5)
    msp.add_line((10000, 100), (10030, 100))
    msp.add_line((10030, 100), (10030, 130))
    msp.add_circle((10050, 100), 5)
    table = doc.blocks.new("桌")
    table.add_circle((0, 0), 1)
    table.add_line((-1, 0), (1, 0))
    for x in (10000, 10010):
        msp.add_blockref("桌", (x, 200))
    msp.add_text("文字", dxfattribs={"height": 5, "insert": (10000, 300)})
    msp.add_lwpolyline([(10000, 400), (10020, 400), (10020, 420)])
    msp.add_line((10000, 500), (10010, 500))


session = Session()
script = Path(__file__).with_name("site.scr").read_text(encoding="utf-8")
session.run("site", script, session.drawing("start", "m", build))
print("ok")
