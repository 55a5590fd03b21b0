"""check_site.py fails on each fault it is there to find: the demo's drawing, passed as it is, is spoilt one way at a
time (with ezdxf) and each spoilt copy must fail with the fault named.

    check_site_faults.py RUN_DIR   (the run folder of the demo test: its drawing out.dxf and picture out.svg)"""
import os
import re
import subprocess
import sys

import ezdxf
import ezdxf.bbox
from ezdxf.math import Matrix44

run = sys.argv[1]
checker = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_site.py")
site = os.path.join(run, "out.dxf")


def check(path):
    return subprocess.run([sys.executable, checker, path], capture_output=True, text=True, timeout=300)


def texts(doc, content):
    return [e for e in doc.modelspace().query("TEXT") if e.dxf.text.strip() == content]


def table_rules(doc, layer):
    return next(list(group) for name, group in doc.groups
                if name.startswith("*Table") and len(group) and next(iter(group)).dxf.layer == layer)


def empty_group(doc):
    doc.groups.new("*Table99")


def table_over_table(doc):
    # The tree schedule's rules moved onto the road schedule.
    for e in table_rules(doc, "绿化表"):
        e.transform(Matrix44.translate(-320, -165, 0))


def table_over_drawing(doc):
    # A circle standing half over the building area table.
    doc.modelspace().add_circle((780, 0), 5)


def label_over_label(doc):
    label = texts(doc, "住宅")[0]
    doc.modelspace().add_text("住宅", dxfattribs={"insert": label.dxf.insert + (0.5, 0.5, 0), "height": label.dxf.height})


def text_out_of_cell(doc):
    # 23.4 characters wide at 5 x 0.7: 82 in a cell 72 wide.
    texts(doc, "1200.000")[0].dxf.text = "1200.000 平方米（两栋六层住宅楼及其地下车库）"


def tree_felled(doc):
    msp = doc.modelspace()
    tree = next(e for e in msp.query("INSERT") if e.dxf.name == "平面树1甲" and e.dxf.insert.x < 400)
    msp.delete_entity(tree)


def road_longer(doc):
    texts(doc, "89.000")[0].dxf.text = "99.000"


def on_layer(doc, layer):
    return [e for e in doc.modelspace() if e.dxf.is_supported("layer") and e.dxf.get("layer") == layer]


def label_under_line(doc):
    # A line drawn across the house's name.
    at = texts(doc, "住宅")[0].dxf.insert
    doc.modelspace().add_line(at + (-2, 2, 0), at + (12, 2, 0))


def label_under_fill(doc):
    # A solid fill laid over the house's name, drawn after it.
    x, y, _ = texts(doc, "住宅")[0].dxf.insert
    fill = doc.modelspace().add_hatch(color=1)
    fill.paths.add_polyline_path([(x - 1, y - 1), (x + 12, y - 1), (x + 12, y + 6), (x - 1, y + 6)], is_closed=True)


def label_in_fill_colour(doc):
    # The shop's name in the colour of the building fill it stands on.
    label = texts(doc, "商店")[0]
    at = label.dxf.insert
    fill = next(h for h in on_layer(doc, "建筑填充") if h.dxftype() == "HATCH" and h.paths.rendering_paths and
                ezdxf.bbox.extents([h]).inside(at))
    label.dxf.color = fill.dxf.color if fill.dxf.color not in (0, 256) else doc.layers.get(fill.dxf.layer).color
    if fill.dxf.hasattr("true_color"):
        label.dxf.true_color = fill.dxf.true_color


def bridge_into_pond(doc):
    # The footbridge moved 30 east: its west end in the water.
    for e in on_layer(doc, "桥梁"):
        e.transform(Matrix44.translate(30, 0, 0))


def pipe_from_bulb(doc):
    # The storm main starts again where the turnaround's bulb is.
    main = next(e for e in doc.modelspace().query("POLYLINE") if e.has_xdata("管线") and
                abs(e.vertices[0].dxf.location.y + 32) < 1e-6)
    main.vertices[0].dxf.location = (290, -32, 0)


def lane_off_neck(doc):
    # The lane's edges end 5 short of the turnaround.
    for e in doc.modelspace().query("LINE"):
        if e.dxf.end.x == 278 and e.dxf.end.y in (-28.5, -35.5):
            e.dxf.end = (273, e.dxf.end.y, 0)


def stall_on_lawn(doc):
    # A west stall of the parking lot beside the public green pushed 10 west, onto it.
    stall = min((e for e in on_layer(doc, "停车场") if e.dxftype() == "LWPOLYLINE" and e.closed and len(e) == 4 and
                 ezdxf.bbox.extents([e]).size.x < 5 and -40 < ezdxf.bbox.extents([e]).center.y < -16),
                key=lambda e: ezdxf.bbox.extents([e]).extmin.x)
    stall.transform(Matrix44.translate(-10, 0, 0))


def raised_two_away(doc):
    two = next(e for name, group in doc.groups if name.startswith("*AreaDim") for e in group
               if e.dxftype() == "TEXT" and e.dxf.text == "2")
    two.transform(Matrix44.translate(6, 0, 0))


def centre_line_solid(doc):
    # The picture beside the drawing draws the road centre lines (red) whole, the dashes of each joined into one line.
    with open(os.path.join(run, "out.svg"), encoding="utf-8") as file:
        svg = file.read()
    def joined(path):
        points = " ".join(re.findall(r"-?[0-9.]+,-?[0-9.]+", path.group(2)))
        return f'<polyline{path.group(1)} points="{points}"/>'

    svg = re.sub(r'<path( fill="none" stroke="#ff0000"[^>]*?) d="([^"]*)"/>', joined, svg)
    with open(os.path.join(run, "spoilt_centre_line_solid.svg"), "w", encoding="utf-8") as file:
        file.write(svg)


cases = [
    (empty_group, "empty group *Table99"),
    (table_over_table, "lies over table"),
    (table_over_drawing, "CIRCLE"),
    (label_over_label, "prints over '住宅'"),
    (text_out_of_cell, "runs out of its cell"),
    (tree_felled, "tree schedule lists 53 平面树1甲 (香樟) where 52 stand"),
    (road_longer, "no road 6 wide and 99 long"),
    (label_under_line, "is drawn across by LINE"),
    (label_under_fill, "lies under HATCH"),
    (label_in_fill_colour, "is drawn in the colour"),
    (bridge_into_pond, "the bridge ends inside the pond"),
    (pipe_from_bulb, "ends inside turnaround"),
    (lane_off_neck, "no lane edge meets the neck"),
    (stall_on_lawn, "stands on 地块-G"),
    (raised_two_away, "the raised '2' of '草坪"),
    (centre_line_solid, "dashes of CENTER2 at scale 7 along the road centre line"),
]

done = check(site)
assert done.returncode == 0, f"the demo itself fails:\n{done.stdout}"
for spoil, expected in cases:
    doc = ezdxf.readfile(site)
    spoil(doc)
    path = os.path.join(run, f"spoilt_{spoil.__name__}.dxf")
    doc.saveas(path)
    done = check(path)
    assert done.returncode == 1 and expected in done.stdout, f"{spoil.__name__}: wanted {expected!r}:\n{done.stdout}"
print("ok")
