"""A site plan of mixed kinds as another program writes it, for timing open and save.

Usage: make_mixed_drawing.py ENTITIES PATH

ezdxf writes it (release 2013): 300 layers, 200 blocks with two attribute
definitions each, and in model space, ten entities at a time, Chinese texts and
mtexts, bulged polylines, a hatch of three loops, inserts with their
attributes, lines and circles.
"""
import math
import sys

import ezdxf

PATTERNS = ['SOLID', 'ANSI31', 'AR-CONC', 'GRASS', 'HONEY']
NAMES = ['香樟', '银杏', '桂花', '广玉兰', '红枫', '紫薇', '樱花', '垂柳']


def main(count, path):
    doc = ezdxf.new('R2013')
    for k in range(300):
        doc.layers.add(f'图层-{k:03d}', color=1 + k % 250)
    for k in range(200):
        block = doc.blocks.new(f'树木-{k:03d}')
        block.add_circle((0, 0), 1.5 + k % 5)
        block.add_lwpolyline([(-1, 0), (1, 0), (0, 1)], close=True)
        block.add_attdef('名称', (0, -2), dxfattribs={'height': 0.5})
        block.add_attdef('规格', (0, -3), dxfattribs={'height': 0.5})
    msp = doc.modelspace()
    for k in range(count // 10):
        x, y = (k % 300) * 20.0, (k // 300) * 20.0
        layer = f'图层-{k % 300:03d}'
        attribs = {'layer': layer}
        name = NAMES[k % len(NAMES)]
        msp.add_text(f'{name} 乔木 {k}', dxfattribs={**attribs, 'height': 1.2, 'insert': (x, y + 12)})
        msp.add_text(f'胸径{8 + k % 12}厘米', dxfattribs={**attribs, 'height': 0.8, 'insert': (x, y + 13.5), 'rotation': 15})
        msp.add_mtext(f'{name}：常绿乔木\\P冠幅{3 + k % 4}米，株距{5 + k % 3}米', dxfattribs={**attribs, 'char_height': 0.7,
                                                                                      'insert': (x + 6, y + 16)})
        msp.add_lwpolyline([(x, y, 0, 0, 0.4142), (x + 8, y, 0, 0, 0), (x + 8, y + 6, 0, 0, -0.5), (x, y + 6, 0, 0, 0)],
                           format='xyseb', close=True, dxfattribs=attribs)
        msp.add_lwpolyline([(x + 9, y + k % 7 * 0.5, 0, 0, 0.2), (x + 12, y + 2, 0, 0, 0), (x + 15, y + 1, 0, 0, 0)],
                           format='xyseb', dxfattribs=attribs)
        hatch = msp.add_hatch(color=3 + k % 5, dxfattribs=attribs)
        pattern = PATTERNS[k % len(PATTERNS)]
        if pattern == 'SOLID':
            hatch.set_solid_fill(color=3 + k % 5)
        else:
            hatch.set_pattern_fill(pattern, scale=0.5 + k % 3, angle=15.0 * (k % 4))
        hatch.paths.add_polyline_path([(x, y), (x + 8, y), (x + 8, y + 6), (x, y + 6)], is_closed=True, flags=1)
        hatch.paths.add_polyline_path([(x + 1, y + 1), (x + 3, y + 1), (x + 3, y + 3), (x + 1, y + 3)], is_closed=True,
                                      flags=16)
        hatch.paths.add_polyline_path([(x + 5, y + 1, 0.5), (x + 7, y + 1, 0), (x + 7, y + 4, 0.5), (x + 5, y + 4, 0)],
                                      is_closed=True, flags=16)
        for j in range(2):
            ref = msp.add_blockref(f'树木-{(k * 2 + j) % 200:03d}', (x + 3 + 6 * j, y + 9),
                                   dxfattribs={**attribs, 'rotation': (k * 7 + j * 45) % 360})
            ref.add_auto_attribs({'名称': name, '规格': f'H{300 + k % 200}cm'})
        msp.add_line((x, y - 1), (x + 15 * math.cos(k), y - 1 + 3 * math.sin(k)), dxfattribs=attribs)
        msp.add_circle((x + 17, y + 3), 1 + k % 4 * 0.25, dxfattribs=attribs)
    doc.saveas(path)


if __name__ == '__main__':
    main(int(sys.argv[1]), sys.argv[2])
