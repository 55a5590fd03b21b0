"""Checks tree_tools.scr: every TREEA reference named "银杏 大树", the square tree scaled to the crown diameter 6."""
import math
import sys

import ezdxf

from planting_checks import app_record, audit_clean, expect

doc = ezdxf.readfile(f"{sys.argv[1]}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()
named = [e for e in msp.query("INSERT") if e.dxf.name == "TREEA"]
expect(len(named) == 3, f"three TREEA references, got {len(named)}")
for tree in named:
    record = app_record(tree, "绿化树")
    expect(record == {"绿化树名": "银杏 大树"}, f"the tree name of {tree.dxf.insert}: {record}")
others = [e for e in msp.query("INSERT") if e.dxf.name != "TREEA"]
expect(all(not e.has_xdata("绿化树") for e in others), "no other tree named")
# The square is 2 wide at scale 1; at the uniform scale 2 of its X factor it is 4 wide: 6 × 2 / 4 = 3.
square = [e for e in msp.query("INSERT") if e.dxf.name == "SQUARE"]
expect(len(square) == 1, "one square tree")
scales = (square[0].dxf.xscale, square[0].dxf.yscale, square[0].dxf.zscale)
expect(all(math.isclose(s, 3.0, rel_tol=1e-9) for s in scales), f"square tree scaled to 3: {scales}")
expect(not [e for e in msp if e.dxftype() == "INSERT" and e.dxf.name == "SQUARE" and e.dxf.insert != (0, 20, 0)],
       "no measuring reference left")
# The crown of NTREE is 2 wide: the diameter 6 is the scale 3, each factor keeping its sign; the tree on the locked
# layer keeps its scale 1.
north = {round(e.dxf.insert.x): e for e in msp.query("INSERT") if e.dxf.name == "NTREE"}
for x, factors in ((0, (-3, 3, 3)), (20, (3, -3, 3)), (40, (1, 1, 1))):
    got = (north[x].dxf.xscale, north[x].dxf.yscale, north[x].dxf.zscale)
    expect(all(math.isclose(a, b, rel_tol=1e-9) for a, b in zip(got, factors)), f"NTREE at {x}: {got}, not {factors}")
print("ok")
