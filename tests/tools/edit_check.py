"""What the checks of the drawing edit tools share: the saved drawing, read and audited, and point comparison."""
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import world_xyb  # noqa: E402,F401  (the vertices of a polyline in the world)


def read_drawing(run):
    """The drawing the script saved in the run folder; ezdxf's audit must find no error in it."""
    doc = ezdxf.readfile(f"{run}/out.dxf")
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    return doc


def near(a, b, tol=1e-6):
    """Whether the points agree coordinate by coordinate (as far as the shorter one goes)."""
    return all(abs(x - y) < tol for x, y in zip(a, b))

