# Writes the drawing the red-line script starts from (argv[1]): the plots of make_plots.py, and beside them a block
# outline from (600,0), 100 by 50 with its top edge arced outward (bulge 0.2, radius 130 about (650,-70)) and its
# corner at (700,0) cut 1 by 1, and the same outline 100 higher written facing down, as other programs write a
# mirrored one.
import sys
from pathlib import Path

from make_plots import plots_drawing

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import facing_down  # noqa: E402

doc = plots_drawing()
msp = doc.modelspace()
outline = [(600, 0, 0), (699, 0, 0), (700, 1, 0), (700, 50, 0.2), (600, 50, 0)]
msp.add_lwpolyline(outline, format="xyb", close=True)
facing_down(msp, [(x, y + 100, b) for x, y, b in outline], close=True)
doc.saveas(sys.argv[1])
