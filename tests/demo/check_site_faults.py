"""check_site.py fails on each fault it is there to find: the demo's drawing, passed as it is, is spoilt one way at a
time (with ezdxf) and each spoilt copy must fail with the fault named.

    check_site_faults.py RUN_DIR   (the run folder of the demo test: its drawing out.dxf)"""
import os
import subprocess
import sys

import ezdxf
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


cases = [
    (empty_group, "empty group *Table99"),
    (table_over_table, "lies over table"),
    (table_over_drawing, "CIRCLE"),
    (label_over_label, "prints over '住宅'"),
    (text_out_of_cell, "runs out of its cell"),
    (tree_felled, "tree schedule lists 53 平面树1甲 (香樟) where 52 stand"),
    (road_longer, "no road 6 wide and 99 long"),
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
