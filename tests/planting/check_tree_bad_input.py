"""Checks tree_bad_input.scr: the drawing holds its line and circle and nothing else, and no tree layer was made."""
import sys

import ezdxf

from planting_checks import audit_clean, expect

doc = ezdxf.readfile(f"{sys.argv[1]}/out.dxf")
audit_clean(doc)
kinds = sorted(e.dxftype() for e in doc.modelspace())
expect(kinds == ["CIRCLE", "LINE"], f"the drawing as it was: {kinds}")
expect(not any(name in doc.layers for name in ("树", "树木阴影")), "no tree layer made")
expect(len(doc.groups) == 0, "no group made")
print("ok")
