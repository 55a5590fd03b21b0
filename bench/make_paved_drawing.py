"""A paved square as another program writes it, for timing its picture.

Usage: make_paved_drawing.py HATCHES PATH

ezdxf writes it (release 2013): HATCHES hatches of AR-CONC at scale 0.05, each
over a square 15 units wide, 100 to a row, 20 apart, each holding AR-CONC's
lines as the install's pattern file (data/patterns/support/korvel.pat) lays
them at that scale, which the picture draws; each hatch alone is about half a
million strokes.
"""
import sys
from pathlib import Path

import ezdxf
from ezdxf.tools import pattern

PATTERNS = Path(__file__).resolve().parent.parent / "data" / "patterns" / "support" / "korvel.pat"


def main(count, path):
    ar_conc = pattern.parse(PATTERNS.read_text(encoding="utf-8"))["AR-CONC"]
    doc = ezdxf.new('R2013')
    msp = doc.modelspace()
    for k in range(count):
        x, y = (k % 100) * 20.0, (k // 100) * 20.0
        hatch = msp.add_hatch()
        hatch.set_pattern_fill('AR-CONC', scale=0.05, definition=ar_conc)
        hatch.paths.add_polyline_path([(x, y), (x + 15, y), (x + 15, y + 15), (x, y + 15)], is_closed=True)
    doc.saveas(path)


if __name__ == '__main__':
    main(int(sys.argv[1]), sys.argv[2])
