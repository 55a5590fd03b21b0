# FILLPLOT and FILLSELALLPLOT in a drawing without plots: no hatch, no fill layer, nothing left of the boundary.
from plot_fills import load
import re
import sys

doc = load()
msp = doc.modelspace()
assert len(msp) == 0, [e.dxftype() for e in msp]
assert not [layer.dxf.name for layer in doc.layers if "色块" in layer.dxf.name]
log = open(sys.argv[1] + "/stdout.txt", encoding="utf-8").read()
# Each command says it, FILLSELALLPLOT after its boundary was drawn.
assert re.search(r"地块填充:\s*没有地块!", log), log[-400:]
assert re.search(r"地块范围填充:(.|\n)*没有地块!", log), log[-400:]
print("ok")
