"""A plain plan as another program writes it, for timing open and save.

Usage: make_plain_drawing.py ENTITIES PATH

ezdxf writes it (release 2013): one layer, one block (a tree: a circle and a
triangle), and in model space, five entities at a time, a line, a closed
bulged polyline, a circle, a text and an insert of the block; ENTITIES / 5 of
each kind.
"""
import sys

import ezdxf


def main(count, path):
    doc = ezdxf.new('R2013')
    doc.layers.add('种植', color=3)
    block = doc.blocks.new('树木')
    block.add_circle((0, 0), 2.0)
    block.add_lwpolyline([(-1, 0), (1, 0), (0, 1)], close=True)
    msp = doc.modelspace()
    attribs = {'layer': '种植'}
    for k in range(count // 5):
        x, y = (k % 500) * 10.0, (k // 500) * 10.0
        msp.add_line((x, y), (x + 7.5, y + 3.25), dxfattribs=attribs)
        msp.add_lwpolyline([(x, y, 0, 0, 0), (x + 4, y, 0, 0, 0.4142), (x + 4, y + 3, 0, 0, 0), (x, y + 3, 0, 0, 0)],
                           format='xyseb', close=True, dxfattribs=attribs)
        msp.add_circle((x + 6, y + 6), 1.5 + k % 7 * 0.25, dxfattribs=attribs)
        msp.add_text(f'香樟 乔木 {k}', dxfattribs={**attribs, 'height': 0.8, 'insert': (x, y + 8)})
        msp.add_blockref('树木', (x + 8, y + 2), dxfattribs={**attribs, 'rotation': k % 360})
    doc.saveas(path)


if __name__ == '__main__':
    main(int(sys.argv[1]), sys.argv[2])
