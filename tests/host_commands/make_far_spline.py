"""Writes a drawing holding one spline through a fit point 1e12 away from its ends near the origin (no prompt
takes such a point, but a drawing may hold one)."""
import sys

import ezdxf

doc = ezdxf.new("R2010")
doc.modelspace().add_spline(fit_points=[(0, 0), (-1e12, 5), (110, 20)])
doc.saveas(sys.argv[1])
