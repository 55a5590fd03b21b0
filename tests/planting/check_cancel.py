"""Checks that cancel.scr left the start drawing as it was."""
import sys

import ezdxf

from planting_checks import audit_clean, expect

doc = ezdxf.readfile(f"{sys.argv[1]}/out.dxf")
audit_clean(doc)
kinds = sorted(e.dxftype() for e in doc.modelspace())
expect(kinds == ["CIRCLE", "LINE"], f"entities {kinds}")
expect(len(list(doc.groups)) == 0, "no group")
print("ok")
