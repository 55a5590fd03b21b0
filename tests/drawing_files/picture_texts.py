"""Texts as CAD programs draw them, seen in the picture's pixels and read back by another program. Each row is a
drawing of a text inside a red square from (-20, -20) to (20, 20), which frames its picture; korvelcad writes the
picture, rsvg-convert turns it into a PNG, and the text's white ink, taken back to drawing units, stands where the
row says, within a pixel of the picture: the capitals and digits of a text 10 high from its baseline to 10, its
CJK characters on its baseline and no taller; an attribute laid by its alignment point whatever its position says,
one of extrusion -Z at the world point of its OCS point; a text in a reference mirrored in X upright beside the
reference's point, in one mirrored in Y below its baseline, each the mirror image it is; blanks and a tab in the room
the text metric gives them, leading, repeated or after CJK characters; a CJK character after a Latin one in the middle
of its place; a backwards aligned text between its two points; the lines under and over a text that %%u and %%o
switch on, as long as its places, in an attribute as in a text; a text's slant leaning forward by its height times
the slant's tangent, and no steeper than 85 degrees; a constant attribute definition shown by its reference as its
text, in its slant; a paragraph text's inline colour, height, width and line under it, its columns (in a file before
release 2018 its second column a text of its own, broken at the columns' width) and its background fill (a fill of
the window's colour hides what lies under it).

A paragraph text facing down without a direction reads along +X, upside down.

Then references mirrored in X and in Y are exploded and the drawing saved: read back by ezdxf, the texts and the
paragraph texts they give stand where the references showed them, a text's points in the OCS of its normal.

Run as `python3 picture_texts.py KORVELCAD RUN_FOLDER`."""
import math
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf
from ezdxf.math import Vec3

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import expect  # noqa: E402
from framed_picture import FRAME, FRAME_LINES, MARGIN, PIXELS, SCALE, framed_png, line, pairs  # noqa: E402
from png_pixels import GREEN, channel  # noqa: E402

korvelcad, work = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)

PIXEL = 1 / SCALE   # a pixel in drawing units


def text(words, height, x, y, *more):
    return pairs(0, "TEXT", 8, "0", 100, "AcDbEntity", 100, "AcDbText", 10, x, 20, y, 30, 0, 40, height, 1, words,
                 *more)


def mtext(words, height, x, y, attachment, *more, colour=256, handle=None):
    """A paragraph text, the groups given after its words."""
    return pairs(0, "MTEXT", *((5, handle) if handle else ()), 8, "0", 62, colour, 100, "AcDbEntity", 100,
                 "AcDbMText", 10, x, 20, y, 30, 0, 40, height, 71, attachment, 1, words, *more)


def static_columns(count, width, gutter, height):
    """The groups after a paragraph text's own that lay it in static columns, as files of release 2018 on give them."""
    return (46, height, 101, "Embedded Object", 70, 1, 10, 1, 20, 0, 30, 0, 11, 0, 21, 0, 31, 0, 40, width, 41, height,
            42, count * (width + gutter) - gutter, 43, height, 71, 1, 72, count, 44, width, 45, gutter, 73, 0, 74, 0)


def xdata_columns(count, width, gutter, height, *linked):
    """The xdata after a paragraph text's own groups that lay it in static columns, as files before release 2018 give
    them, listing by handle the texts that hold its later columns."""
    return (1001, "ACAD", 1000, "ACAD_MTEXT_COLUMN_INFO_BEGIN", 1070, 75, 1070, 1, 1070, 79, 1070, 0, 1070, 76,
            1070, count, 1070, 78, 1070, 0, 1070, 48, 1040, width, 1070, 49, 1040, gutter,
            1000, "ACAD_MTEXT_COLUMN_INFO_END", 1000, "ACAD_MTEXT_COLUMNS_BEGIN", 1070, 47, 1070, count,
            *(group for handle in linked for group in (1005, handle)), 1000, "ACAD_MTEXT_COLUMNS_END",
            *defined_height(height))


def defined_height(height):
    return (1000, "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN", 1070, 46, 1040, height, 1000, "ACAD_MTEXT_DEFINED_HEIGHT_END")


def definition(words, height, x, y, flags, *more):
    """An attribute definition, the groups of its text given after its words."""
    return pairs(0, "ATTDEF", 8, "0", 100, "AcDbEntity", 100, "AcDbText", 10, x, 20, y, 30, 0, 40, height, 1, words,
                 *more, 100, "AcDbAttributeDefinition", 3, "PROMPT", 2, "TAG", 70, flags)


def block(name, entities):
    return pairs(0, "BLOCK", 8, "0", 2, name, 70, 0, 10, 0, 20, 0, 30, 0) + entities + pairs(0, "ENDBLK")


def insert(name, x, y, sx=1, sy=1, attributes=""):
    follows = (66, 1) if attributes else ()
    groups = pairs(0, "INSERT", 8, "0", *follows, 2, name, 10, x, 20, y, 30, 0, 41, sx, 42, sy, 43, 1)
    return groups + (attributes + pairs(0, "SEQEND", 8, "0") if attributes else "")


def attribute(words, height, text_groups, own_groups=()):
    return pairs(0, "ATTRIB", 8, "0", 100, "AcDbEntity", 100, "AcDbText", 40, height, 1, words, *text_groups,
                 100, "AcDbAttribute", 2, "TAG", 70, 0, *own_groups)


def drawing(blocks, entities):
    return (pairs(0, "SECTION", 2, "BLOCKS") + blocks + pairs(0, "ENDSEC", 0, "SECTION", 2, "ENTITIES") + entities +
            pairs(0, "ENDSEC", 0, "EOF"))


LETTERS = block("B", text("BLK", 10, 0, 0))


def box_of(points):
    """The box of the points: left, bottom, right, top."""
    return (min(p.x for p in points), min(p.y for p in points), max(p.x for p in points), max(p.y for p in points))


# A text "AB" 10 high turned 45 degrees, lines over and under it, in a block beside a line along its underline, and
# the box its lines' ink covers in a reference at (-1.4, -8) scaled 2 along X (the text's ink lies between them):
# each line's ends, half its weight (0.08 of the height) up and down across it, where the reference takes them.
SLANTED = block("S", text("%%o%%uAB", 10, 0, 0, 50, 45) + line(1.06066, -1.06066, 9.54594, 7.42462))
ALONG, UP = Vec3.from_deg_angle(45), Vec3.from_deg_angle(135)
SLANTED_BOX = box_of([Vec3(2 * p.x - 1.4, p.y - 8) for p in
                      (ALONG * along + UP * (height + across) for along in (0, 12) for height in (-1.5, 11.5)
                       for across in (-0.4, 0.4))])

# (what, blocks, entities, the box the ink stands in: left, bottom, right, top (None: anywhere that way), the sides
# it reaches (others it may fall short of, as a character's ink stands inside its place), and, where the row gives
# them, stretches from left to right that no ink crosses and a script run before the picture is drawn)
ROWS = [
    ("the capitals and digits of a text 10 high stand from its baseline to 10", "", text("HE147", 10, -15, -5),
     (-15, -5, 15, 5), "bottom top"),
    ("CJK characters stand on the baseline, no taller than the text's height", "", text("中文字", 10, -15, -5),
     (-15, -5, 15, 5), ""),
    ("a text is as wide as the text metric lays it out, a CJK character a height wide, an underscore 0.6 of it", "",
     text("中文__", 10, -16, -5), (-16, None, 16, 5), "right"),
    ("an attribute centred on its middle by its alignment point, whatever its position says", block("A", ""),
     insert("A", 0, 0, attributes=attribute("MID", 10, (10, 500, 20, 500, 30, 0, 72, 1, 11, 0, 21, 0, 31, 0),
                                            (74, 2))),
     (-9, -5, 9, 5), "bottom top"),
    ("an attribute of extrusion -Z at the world point of its OCS point (-15, -5), running back to the left",
     block("A", ""),
     insert("A", 0, 0, attributes=attribute("NEZ", 10, (10, -15, 20, -5, 30, 0, 210, 0, 220, 0, 230, -1))),
     (-3, -5, 15, 5), "bottom top"),
    ("a text in a reference mirrored in X, upright to the left of the reference's point", LETTERS,
     insert("B", 9, -5, sx=-1), (-9, -5, 9, 5), "bottom top"),
    ("a text in a reference mirrored in Y, hanging below the reference's point", LETTERS,
     insert("B", -9, 5, sy=-1), (-9, -5, 9, 5), "bottom top"),
    ("a paragraph text facing down without a direction reads along +X upside down, hanging from its baseline at 10 "
     "down to its top left point", "", mtext("AB", 10, -10, 0, 1, 210, 0, 220, 0, 230, -1), (-10, 0, 2, 10),
     "bottom top"),
    ("four leading blanks keep their room: the A of \"    A\" 5 high stands in the fifth place", "",
     text("    A", 5, -15, -5), (-3, -5, 0, 0), "bottom top"),
    ("four blanks between two letters keep their room", "", text("A    B", 5, -15, -5), (-15, -5, 3, 0),
     "bottom top", [(-11.6, -0.6)]),
    ("a blank after CJK characters keeps its room before the digits", "", text("香樟 12株", 5, -15, -5),
     (-15, -5, 9, None), "", [(-4.9, -2.4)]),
    ("a tab shows as the room the text metric gives it", "", text("A\tB", 5, -15, -5), (-15, -5, -6, 0),
     "bottom top", [(-11.6, -9.4)]),
    ("a CJK character after a Latin one stands in the middle of its place", "", text("A中", 10, -8, -5),
     (-8, -5, 8, 5), "", [(-2, -0.4), (6.4, 8)]),
    ("a backwards aligned text lies between its two points, as tall as their distance makes it", "",
     text("HEH", 10, -15, -5, 72, 3, 11, 15, 21, -5, 71, 2), (-15, -5, 15, -5 + 10 * 30 / 18), "bottom top"),
    ("a text underlined by %%u: its line under the baseline, as long as its places", "",
     text("%%uHE", 10, -6, -5), (-6, -6.9, 6, 5), "left bottom right top"),
    ("a text overlined by %%o: its line over its capitals, as long as its places", "",
     text("%%oHE", 10, -6, -5), (-6, -5, 6, 6.9), "left bottom right top"),
    ("a text turned 45 degrees in a reference scaled 2 along X leans as the reference slants it, its lines where "
     "the reference takes them", SLANTED, insert("S", -1.4, -8, sx=2), SLANTED_BOX, "left bottom right top"),
    ("the text exploded out of that reference is drawn as the reference showed it", SLANTED,
     insert("S", -1.4, -8, sx=2), SLANTED_BOX, "left bottom right top", [], "EXPLODE\n9.2,-4.8\n\n"),
    ("an attribute overlined by %%o, as a text is", block("A", ""),
     insert("A", 0, 0, attributes=attribute("%%oHE", 10, (10, -6, 20, -5, 30, 0))), (-6, -5, 6, 6.9),
     "left bottom right top"),
    ("an upright exclamation mark stands in the middle of its place", "", text("!", 10, -3, -5),
     (-0.47, -5, 0.48, 5), "left bottom right top"),
    ("an exclamation mark slanted 30 degrees leans forward its height times tan 30 at its top", "",
     text("!", 10, -3, -5, 51, 30), (-0.47, -5, 0.48 + 10 * math.tan(math.radians(30)), 5),
     "left bottom right top"),
    ("a paragraph text slanted 90 degrees by \\Q leans no further than 85: \"HH\" 2 high within its places and its "
     "height times tan 85 on", "", mtext(r"\Q90;HH", 2, -15, 0, 1),
     (-15, -2, -15 + 2.4 + 2 * math.tan(math.radians(85)), 0), ""),
    ("a constant attribute definition shown by its reference as its text, not its tag",
     block("D", definition("HE147", 10, -15, -5, 2)), insert("D", 0, 0), (-15, -5, 15, 5), "bottom top"),
    ("a constant attribute definition slanted 30 degrees shown by its reference leans as a text does",
     block("E", definition("!", 10, -3, -5, 2, 51, 30)), insert("E", 0, 0),
     (-0.47, -5, 0.48 + 10 * math.tan(math.radians(30)), 5), "left bottom right top"),
    ("a paragraph text's inline colour: the red CD after the white AB is no white ink", "",
     mtext(r"AB\C1;CD", 10, -15, 5, 1), (-15, -5, -3, 5), "bottom top"),
    ("a paragraph text's inline height: B three times as tall as A, on their line's baseline 9 below its top", "",
     mtext(r"A\H3x;B", 3, -15, 10, 1), (-15, 1, -7.8, 10), "bottom top"),
    ("a paragraph text underlined by \\L: its line under the baseline, as long as its places", "",
     mtext(r"\LHE", 10, -6, 5, 1), (-6, -6.9, 6, 5), "left bottom right top"),
    ("a paragraph text's inline width factor of 2: two underscores 24 wide", "",
     mtext(r"\W2;__", 10, -15, 5, 1), (-15, None, 9, 5), "right"),
    ("a paragraph text in two static columns 12 wide and 2 apart, 8 high: its second line in the second column", "",
     mtext("HHH HHH", 5, -15, 10, 1, 41, 12) + pairs(*static_columns(2, 12, 2, 8)), (-15, 5, 8, 10), "bottom top"),
    ("a paragraph text of a file before release 2018 in two static columns 12 wide and 2 apart, its second column a "
     "text of its own giving the whole row's width of 26: its words break at 12, in the second column", "",
     mtext("HHH", 5, -15, 10, 1, 41, 12, *xdata_columns(2, 12, 2, 8, "FF0")) +
     mtext("HH HH", 5, -1, 10, 1, 41, 26, 1001, "ACAD", *defined_height(8), handle="FF0"),
     (-15, 10 - 5 - 5 * 5 / 3, 5, 10), "bottom top", [(-5.9, -1)]),
    ("a paragraph text's green background fill, the text's box 2.5 larger all round (its scale 1.5)", "",
     mtext("HH", 5, -10, 5, 1, 90, 1, 63, 3, 45, 1.5, colour=1), (-12.5, -2.5, -1.5, 7.5), "left bottom right top"),
    ("a paragraph text's fill in the window's colour hides the line under it", "",
     pairs(0, "LWPOLYLINE", 8, "0", 100, "AcDbEntity", 100, "AcDbPolyline", 90, 2, 70, 0, 43, 0.5, 10, 0, 20, -18,
           10, 0, 20, 5) + mtext("HHH", 5, -5, 5, 1, 41, 10, 90, 2, 45, 1.5, colour=1),
     (-0.25, -18, 0.25, -2.5), "left bottom right top"),
]


def ink_box(path):
    """The box of the picture's white ink (its red frame has none), in drawing units: left, bottom, right, top."""
    width, height, rows = channel(path, GREEN)
    inked = [(i, j) for j, row in enumerate(rows) for i, value in enumerate(row) if value > 128]
    expect(inked, f"{path.name} shows the text")
    left, right = min(i for i, _ in inked), max(i for i, _ in inked) + 1
    top, bottom = min(j for _, j in inked), max(j for _, j in inked) + 1
    x = lambda i: (i - MARGIN) / SCALE - FRAME  # noqa: E731
    y = lambda j: FRAME - (j - MARGIN) / SCALE  # noqa: E731
    expect(width == height == PIXELS + 2 * MARGIN, f"{path.name} is the frame's picture, {width} by {height}")
    return x(left), y(bottom), x(right), y(top)


def ink_columns(path):
    """The columns of the picture that hold ink, in drawing units from the left: the left side of each."""
    width, height, rows = channel(path, GREEN)
    return [(i - MARGIN) / SCALE - FRAME for i in range(width) if any(row[i] > 128 for row in rows)]


for number, (what, blocks, entities, box, reached, *more) in enumerate(ROWS):
    folder = work / f"row{number}"
    script = more[1] if len(more) > 1 else None
    png = framed_png(korvelcad, folder, drawing(blocks, FRAME_LINES + entities), what, script)
    if script:
        left = len(ezdxf.readfile(folder / "out.dxf").modelspace().query("INSERT"))
        expect(left == 0, f"{what}: the script leaves {left} references whole, where it explodes them")
    got = ink_box(png)
    for k, side in enumerate(("left", "bottom", "right", "top")):
        if box[k] is None:
            continue
        outward = -1 if k < 2 else 1
        within = (got[k] - box[k]) * outward <= 1.5 * PIXEL
        reaches = side not in reached.split() or (box[k] - got[k]) * outward <= 1.5 * PIXEL
        expect(within and reaches,
               f"{what}: the ink's {side} side stands at {got[k]:.3f} where {box[k]} was due (box {got})")
    for left, right in more[0] if more else []:
        crossing = [x for x in ink_columns(png) if left < x + PIXEL and x < right]
        expect(not crossing, f"{what}: ink stands between {left} and {right}, at {crossing[:3]}")

# Exploded: a reference mirrored in X at (40, 0) and one mirrored in Y at (80, 0), picked by their lines.
folder = work / "explode"
folder.mkdir()
letters = block("C", text("BLK", 2, 0, 0) + line(0, -1, 6, -1) + mtext("MT", 2, 0, 5, 1))
(folder / "in.dxf").write_text(drawing(letters, insert("C", 40, 0, sx=-1) + insert("C", 80, 0, sy=-1)),
                               encoding="utf-8")
(folder / "run.scr").write_text("EXPLODE\n37,-1\n83,1\n\n", encoding="utf-8")
done = subprocess.run([korvelcad, str(folder / "in.dxf"), "--no-modules", "--registry", str(folder / "registry"),
                       "--script", str(folder / "run.scr"), "--save", str(folder / "out.dxf")],
                      capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=600)
expect(done.returncode == 0, f"EXPLODE: korvelcad ended with {done.returncode}: {done.stdout[-2000:]}")
doc = ezdxf.readfile(folder / "out.dxf")
auditor = doc.audit()
expect(not auditor.has_errors, f"ezdxf's audit of the exploded drawing: {[e.message for e in auditor.errors]}")
texts = sorted(doc.modelspace().query("TEXT"), key=lambda t: t.ocs().to_wcs(t.dxf.insert).x)
expect(len(texts) == 2, f"EXPLODE gives back the two texts: {len(texts)}")
# (where, the way the characters advance, up through them): mirrored in X, upright reading to the left; in Y,
# reading to the right below the baseline.
for got, (where, along, up) in zip(texts, [((40, 0), (-1, 0), (0, 1)), ((80, 0), (1, 0), (0, -1))]):
    ocs = got.ocs()
    at = ocs.to_wcs(got.dxf.insert)
    direction = ocs.to_wcs(Vec3.from_deg_angle(got.dxf.rotation))
    upward = Vec3(got.dxf.extrusion).normalize().cross(direction)
    expect(at.isclose(Vec3(*where, 0), abs_tol=1e-9), f"the exploded text stands at {at}, where {where} was due")
    expect(direction.isclose(Vec3(*along, 0), abs_tol=1e-9) and upward.isclose(Vec3(*up, 0), abs_tol=1e-9),
           f"the exploded text at {where} runs along {direction} and up {upward}, where {along} and {up} were due")
# The paragraph texts likewise, read by ezdxf from their location, direction and normal.
paragraphs = sorted(doc.modelspace().query("MTEXT"), key=lambda t: t.dxf.insert.x)
expect(len(paragraphs) == 2, f"EXPLODE gives back the two paragraph texts: {len(paragraphs)}")
for got, (where, along, up) in zip(paragraphs, [((40, 5), (-1, 0), (0, 1)), ((80, -5), (1, 0), (0, -1))]):
    ucs = got.ucs()
    expect(Vec3(got.dxf.insert).isclose(Vec3(*where, 0), abs_tol=1e-9),
           f"the exploded paragraph text stands at {got.dxf.insert}, where {where} was due")
    expect(ucs.ux.isclose(Vec3(*along, 0), abs_tol=1e-9) and ucs.uy.isclose(Vec3(*up, 0), abs_tol=1e-9),
           f"the exploded paragraph text at {where} runs along {ucs.ux} and up {ucs.uy}, where {along} and {up} "
           "were due")
print("ok")
