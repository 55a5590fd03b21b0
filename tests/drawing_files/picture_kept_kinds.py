"""Wipeouts, multilines and polyface meshes, kinds the host keeps as other programs' drawings hold them, seen in
the picture's pixels. Each row is a drawing inside a red square from (-20, -20) to (20, 20), which frames its
picture; korvelcad writes the picture, rsvg-convert turns it into a PNG, and at each point the row probes, taken
into the picture's pixels, the ink is what the row says: white, red or blue, or none (the black background). Lines
are drawn 2.11 mm wide, two pixels across.

A line under a wipeout is hidden where the wipeout covers it and shows beyond it, and the wipeout's frame shows
unless the drawing's WIPEOUTFRAME is 0; a line drawn after the wipeout shows over it; a wipeout in a reference
mirrored and turned hides what lies under it where the reference places it, and one in a clipped reference only
what the clip shows of it. A multiline's two elements show at their offsets, 1 either side of its vertices, in
their colours, red and blue, and nothing between them. A polyface mesh of two triangles shows its square's sides
and not the diagonal both its faces hide.

Run as `python3 picture_kept_kinds.py KORVELCAD RUN_FOLDER`."""
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import expect  # noqa: E402
from framed_picture import FRAME, FRAME_LINES, MARGIN, PIXELS, SCALE, framed_png, line, pairs  # noqa: E402
from png_pixels import BLUE, GREEN, RED, channel  # noqa: E402

korvelcad, work = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)

WIDE = (370, 211)   # the lineweight that draws lines 2.11 mm wide: 2.11 pixels


def block(name, entities):
    return pairs(0, "BLOCK", 8, "0", 2, name, 70, 0, 10, 0, 20, 0, 30, 0) + entities + pairs(0, "ENDBLK")


def insert(name, x, y, sx=1, sy=1, rotation=0, *more):
    return pairs(0, "INSERT", *more, 8, "0", 2, name, 10, x, 20, y, 30, 0, 41, sx, 42, sy, 43, 1, 50, rotation)


def wipeout(x, y, width, height, boundary):
    """A wipeout whose image, a pixel `width` by `height`, stands at (x, y), clipped to the boundary given in the
    pixel's coordinates, y counted down from the top."""
    groups = pairs(0, "WIPEOUT", 8, "0", 100, "AcDbEntity", *WIDE, 100, "AcDbWipeout", 90, 0, 10, x, 20, y, 30, 0,
                   11, width, 21, 0, 31, 0, 12, 0, 22, height, 32, 0, 13, 1, 23, 1, 70, 7, 280, 1,
                   71, 1 if len(boundary) == 2 else 2, 91, len(boundary))
    return groups + "".join(pairs(14, u, 24, v) for u, v in boundary)


# The whole image: a square of the wipeout's pixel.
WHOLE = [(-0.5, -0.5), (0.5, 0.5)]
FRAMES_HIDDEN = pairs(0, "DICTIONARY", 5, "C", 330, 0, 100, "AcDbDictionary", 3, "ACAD_WIPEOUT_VARS", 350, 80,
                      0, "WIPEOUTVARIABLES", 5, 80, 330, "C", 100, "AcDbWipeoutVariables", 70, 0)
MLINE_STYLE = pairs(0, "DICTIONARY", 5, "C", 330, 0, 100, "AcDbDictionary", 3, "ACAD_MLINESTYLE", 350, "D",
                    0, "DICTIONARY", 5, "D", 330, "C", 100, "AcDbDictionary", 3, "TWO", 350, "E",
                    0, "MLINESTYLE", 5, "E", 330, "D", 100, "AcDbMlineStyle", 2, "TWO", 70, 0, 3, "", 62, 256,
                    51, 90, 52, 90, 71, 2, 49, 0.5, 62, 1, 6, "BYLAYER", 49, -0.5, 62, 5, 6, "BYLAYER")


def mline_vertex(x):
    return pairs(11, x, 21, 0, 31, 0, 12, 1, 22, 0, 32, 0, 13, 0, 23, 1, 33, 0,
                 74, 2, 41, 1, 41, 0, 75, 0, 74, 2, 41, -1, 41, 0, 75, 0)


# The style TWO scaled 2 along y = 0 from x = -15 to 15: its elements 1 either side.
MLINE = pairs(0, "MLINE", 8, "0", 100, "AcDbEntity", *WIDE, 100, "AcDbMline", 2, "TWO", 340, "E", 40, 2, 70, 1,
              71, 1, 72, 2, 73, 2, 10, -15, 20, 0, 30, 0) + mline_vertex(-15) + mline_vertex(15)


def polyface(corners, faces):
    groups = pairs(0, "POLYLINE", 8, "0", 100, "AcDbEntity", *WIDE, 66, 1, 10, 0, 20, 0, 30, 0, 70, 64,
                   71, len(corners), 72, len(faces))
    for x, y in corners:
        groups += pairs(0, "VERTEX", 8, "0", 10, x, 20, y, 30, 0, 70, 192)
    for face in faces:
        groups += pairs(0, "VERTEX", 8, "0", 10, 0, 20, 0, 30, 0, 70, 128,
                        *sum(([71 + k, v] for k, v in enumerate(face)), []))
    return groups + pairs(0, "SEQEND", 8, "0")


def clipped_insert(name, boundary):
    """A reference of `name` at the origin, clipped (XCLIP) to the boundary, in its block's coordinates."""
    identity = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0]
    objects = pairs(0, "DICTIONARY", 5, 21, 330, 20, 100, "AcDbDictionary", 3, "ACAD_FILTER", 360, 22,
                    0, "DICTIONARY", 5, 22, 330, 21, 100, "AcDbDictionary", 3, "SPATIAL", 360, 23,
                    0, "SPATIAL_FILTER", 5, 23, 330, 22, 100, "AcDbFilter", 100, "AcDbSpatialFilter",
                    70, len(boundary), *sum(([10, x, 20, y] for x, y in boundary), []),
                    210, 0, 220, 0, 230, 1, 11, 0, 21, 0, 31, 0, 71, 1, 72, 0, 73, 0,
                    *sum(([40, v] for v in identity + identity), []))
    return insert(name, 0, 0, 1, 1, 0, 5, 20, 102, "{ACAD_XDICTIONARY", 360, 21, 102, "}"), objects


def drawing(blocks, entities, objects):
    text = pairs(0, "SECTION", 2, "BLOCKS") + blocks + pairs(0, "ENDSEC", 0, "SECTION", 2, "ENTITIES") + entities
    text += pairs(0, "ENDSEC")
    if objects:
        text += pairs(0, "SECTION", 2, "OBJECTS") + objects + pairs(0, "ENDSEC")
    return text + pairs(0, "EOF")


ACROSS = line(-15, 0, 15, 0, *WIDE)
# A block holding a wipeout over the rectangle from (0, 0) to (10, 4).
MASK = block("MASK", wipeout(0, 0, 10, 4, WHOLE))
CLIPPED, CLIP = clipped_insert("MASK", [(0, -5), (5, -5), (5, 5), (0, 5)])

# (what, blocks, entities, objects, probes: (x, y, ink) with ink "white", "red", "blue" or None)
ROWS = [
    ("a line under a wipeout is hidden where the wipeout covers it, and the wipeout is framed", "",
     ACROSS + wipeout(-5, -5, 10, 10, WHOLE), "",
     [(-10, 0, "white"), (0, 0, None), (3, 0, None), (5, 2.5, "white"), (10, 0, "white")]),
    ("a line drawn after a wipeout shows over it", "", wipeout(-5, -5, 10, 10, WHOLE) + ACROSS, "",
     [(0, 0, "white"), (3, 0, "white")]),
    ("a wipeout's frame is not drawn where the drawing's WIPEOUTFRAME is 0", "",
     ACROSS + wipeout(-5, -5, 10, 10, WHOLE), FRAMES_HIDDEN, [(0, 0, None), (5, 2.5, None), (-10, 0, "white")]),
    # Mirrored in X and turned a quarter, the block's (x, y) stands at (-y, -x): its wipeout over x from -4 to 0
    # and y from -10 to 0.
    ("a wipeout in a reference mirrored and turned hides what lies under it where the reference places it", MASK,
     line(-2, -15, -2, 15, *WIDE) + line(-15, -5, 15, -5, *WIDE) + insert("MASK", 0, 0, -1, 1, 90), "",
     [(-2, -5, None), (-2, -8, None), (-2, 5, "white"), (2, -5, "white"), (-6, -5, "white")]),
    ("a wipeout in a clipped reference hides only what the clip shows of it", MASK,
     line(-15, 2, 15, 2, *WIDE) + CLIPPED, CLIP, [(2.5, 2, None), (7.5, 2, "white"), (-5, 2, "white")]),
    ("a multiline's elements at their offsets, in their colours", "", MLINE, MLINE_STYLE,
     [(0, 1, "red"), (-10, 1, "red"), (0, -1, "blue"), (10, -1, "blue"), (0, 0, None)]),
    ("a polyface mesh's edges, without the diagonal both its faces hide", "",
     polyface([(-10, -10), (10, -10), (10, 10), (-10, 10)], [(1, 2, -3), (-1, 3, 4)]), "",
     [(0, -10, "white"), (10, 0, "white"), (0, 10, "white"), (-10, 0, "white"), (0, 0, None), (5, 5, None)]),
]

INKS = {"white": (True, True, True), "red": (True, False, False), "blue": (False, False, True),
        None: (False, False, False)}

for number, (what, blocks, entities, objects, probes) in enumerate(ROWS):
    png = framed_png(korvelcad, work / f"row{number}", drawing(blocks, FRAME_LINES + entities, objects), what)
    channels = [channel(png, index)[2] for index in (RED, GREEN, BLUE)]
    width = len(channels[0][0])
    expect(width == len(channels[0]) == PIXELS + 2 * MARGIN, f"{what}: the picture is the frame's, {width} pixels wide")
    for x, y, ink in probes:
        i, j = round((x + FRAME) * SCALE + MARGIN), round((FRAME - y) * SCALE + MARGIN)
        # The most of each channel in the pixels round the point.
        most = [max(rows[j + dj][i + di] for di in (-1, 0, 1) for dj in (-1, 0, 1)) for rows in channels]
        got = tuple(value > 128 for value in most)
        dark = all(value < 64 for value in most)
        expect(got == INKS[ink] and (ink is not None or dark),
               f"{what}: at ({x}, {y}) the picture shows {most} where {ink or 'no'} ink was due")
print("ok")
