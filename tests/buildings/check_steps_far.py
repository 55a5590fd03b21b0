# Far flights: only the flight of four treads 2 apart (five tread lines) from (0, 10) to (8, 10) is drawn,
# as one "*CoorNet" group.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
groups = [[e for e in g] for name, g in doc.groups]
assert len(groups) == 1, len(groups)
treads = sorted((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6)) for e in msp if e.dxftype() == "LINE")
assert treads == [(2.0 * i, 11.5) for i in range(5)], treads
assert len(msp) == len(groups[0]) == 8, len(msp)
