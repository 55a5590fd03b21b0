# Writes the starting drawing of a script with ezdxf: make_drawing.py NAME OUT.dxf. The drawings are defined,
# by script name, in the MAKERS table of the drawings_*.py files beside this one.
import glob
import importlib
import os
import sys

import ezdxf

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
makers = {}
for path in sorted(glob.glob(os.path.join(here, "drawings_*.py"))):
    makers.update(importlib.import_module(os.path.basename(path)[:-3]).MAKERS)
doc = ezdxf.new("R2010", setup=True)
makers[sys.argv[1]](doc, doc.modelspace())
doc.saveas(sys.argv[2])
