"""A paved square as another program writes it, for timing its picture.

Usage: make_paved_drawing.py HATCHES PATH

ezdxf writes it (release 2013): HATCHES hatches of AR-CONC at scale 0.05, each
over a square 15 units wide, 100 to a row, 20 apart; each hatch alone is about
half a million strokes.
"""
import sys

import ezdxf


def main(count, path):
    doc = ezdxf.new('R2013')
    msp = doc.modelspace()
    for k in range(count):
        x, y = (k % 100) * 20.0, (k // 100) * 20.0
        hatch = msp.add_hatch()
        hatch.set_pattern_fill('AR-CONC', scale=0.05)
        hatch.paths.add_polyline_path([(x, y), (x + 15, y), (x + 15, y + 15), (x, y + 15)], is_closed=True)
    doc.saveas(path)


if __name__ == '__main__':
    main(int(sys.argv[1]), sys.argv[2])
