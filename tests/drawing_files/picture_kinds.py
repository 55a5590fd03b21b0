"""The kinds of entity that drawings of other programs hold, as their slide and their picture show them. One drawing
holds a solid, a trace, a 3D face with an invisible edge, a leader, a dimension (drawn by its block), a multileader,
an unbounded line, a ray, a paragraph text, a text, an attribute definition, polylines with widths (a heavy one
of default width 2 whose vertices give none, a lightweight one 2 wide of extrusion -Z, a segment tapering from 0 to
5), a multiline, a polyface mesh of two triangles and a line under a wipeout; korvelcad opens it, zooms to the window from (0, 0) to (200, 100) and makes a slide of it (MSLIDE), and writes
its picture (--svg). The slide, read here from its bytes, holds each shape where the entity places it: the fills of
the solid, the trace and the arrowheads, the lines of the face's visible edges (and none along its invisible one),
of the leader's path, of the dimension's block and of the multileader's leader and dogleg, the unbounded line and
the ray running to the screen's edge, the fills that cover the polylines as wide as they are, the multiline's two
elements, the mesh's sides (and none along the diagonal its faces hide), and the line up to the wipeout's edges
and the wipeout's frame (and nothing of the line where the wipeout hides it); it holds no text,
as a slide holds vectors only. The picture, a document an XML reader takes, holds the words of the paragraph text,
of the dimension and of the multileader, of a text holding a control character (char 30, written "^^"), which it
leaves out, and the tag of an attribute definition, not its default value.

A second drawing, in inches, holds a leader whose dimension style gives no arrow size: the header says the drawing
is in inches ($MEASUREMENT 0) and that its current style, Standard, draws arrows 0.18 long ($DIMASZ); the style
itself gives only its scale. Its picture draws the leader's arrowhead 0.18 long, not the 2.5 of a drawing in
millimetres, which would hide the leader's first two segments; saved (--save), its style holds no arrow size, as
the file it was read from held none, and ezdxf reads it without an error of its audit.

Run as `python3 picture_kinds.py KORVELCAD RUN_FOLDER`."""
import math
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import expect, fail  # noqa: E402

korvelcad, work = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)


def pairs(*groups):
    return "".join(f"{code}\n{value}\n" for code, value in zip(groups[::2], groups[1::2]))


def line(x0, y0, x1, y1):
    return pairs(0, "LINE", 8, "0", 10, x0, 20, y0, 30, 0, 11, x1, 21, y1, 31, 0)


def corners(*points):
    groups = []
    for k, (x, y) in enumerate(points):
        groups += [10 + k, x, 20 + k, y, 30 + k, 0]
    return groups


def mtext(contents, x, y, height, attachment, width=0):
    return pairs(0, "MTEXT", 8, "0", 100, "AcDbEntity", 100, "AcDbMText", 10, x, 20, y, 30, 0, 40, height,
                 41, width, 71, attachment, 1, contents)


BLOCKS = pairs(0, "SECTION", 2, "BLOCKS", 0, "BLOCK", 2, "*D1", 70, 1, 10, 0, 20, 0, 30, 0) + \
    line(10, 40, 50, 40) + pairs(0, "SOLID", 8, "0", *corners((10, 40), (12.5, 40.4), (12.5, 39.6), (12.5, 39.6))) + \
    mtext("40", 30, 41, 2.5, 8) + pairs(0, "ENDBLK", 0, "ENDSEC")

ENTITIES = "".join([
    pairs(0, "SOLID", 8, "0", 100, "AcDbEntity", 100, "AcDbTrace", *corners((10, 10), (30, 10), (10, 20), (30, 20))),
    pairs(0, "TRACE", 8, "0", *corners((40, 10), (60, 10), (40, 12), (60, 12))),
    pairs(0, "3DFACE", 8, "0", 100, "AcDbEntity", 100, "AcDbFace",
          *corners((70, 10), (90, 10), (90, 30), (70, 30)), 70, 2),
    pairs(0, "LEADER", 8, "0", 100, "AcDbEntity", 100, "AcDbLeader", 3, "Standard", 71, 1, 72, 0, 76, 3,
          10, 100, 20, 10, 30, 0, 10, 110, 20, 20, 30, 0, 10, 120, 20, 20, 30, 0),
    pairs(0, "DIMENSION", 8, "0", 100, "AcDbEntity", 100, "AcDbDimension", 2, "*D1", 10, 50, 20, 40, 30, 0,
          11, 30, 21, 41, 31, 0, 70, 33, 3, "Standard", 100, "AcDbAlignedDimension", 13, 10, 23, 40, 33, 0,
          14, 50, 24, 40, 34, 0),
    pairs(0, "MULTILEADER", 8, "0", 100, "AcDbEntity", 100, "AcDbMLeader", 270, 2, 300, "CONTEXT_DATA{", 40, 1,
          10, 0, 20, 0, 30, 0, 41, 2, 140, 2.5, 145, 0.5, 290, 1, 304, "种植池", 11, 0, 21, 0, 31, 1, 12, 143,
          22, 16, 32, 0, 13, 1, 23, 0, 33, 0, 42, 0, 43, 0, 44, 0, 45, 1, 170, 1, 171, 1, 296, 0,
          110, 0, 120, 0, 130, 0, 111, 1, 121, 0, 131, 0, 112, 0, 122, 1, 132, 0, 297, 0,
          302, "LEADER{", 290, 1, 291, 1, 10, 140, 20, 15, 30, 0, 11, 1, 21, 0, 31, 0, 90, 0, 40, 2.5,
          304, "LEADER_LINE{", 10, 130, 20, 10, 30, 0, 91, 0, 305, "}", 303, "}", 301, "}",
          170, 1, 290, 1, 291, 1, 41, 2.5, 42, 2.5, 172, 2),
    pairs(0, "XLINE", 8, "0", 100, "AcDbEntity", 100, "AcDbXline", 10, 0, 20, 60, 30, 0, 11, 1, 21, 0, 31, 0),
    pairs(0, "RAY", 8, "0", 100, "AcDbEntity", 100, "AcDbRay", 10, 100, 20, 80, 30, 0, 11, 1, 21, 0, 31, 0),
    mtext("{\\fArial|b1;Plant} trees here\\P广场", 60, 50, 2, 1, 10),
    pairs(0, "POLYLINE", 8, "0", 66, 1, 10, 0, 20, 0, 30, 0, 70, 0, 40, 2, 41, 2,
          *sum(([0, "VERTEX", 8, "0", 10, x, 20, y, 30, 0] for x, y in [(10, 70), (40, 70), (40, 90)]), []),
          0, "SEQEND", 8, "0"),
    pairs(0, "LWPOLYLINE", 8, "0", 100, "AcDbEntity", 100, "AcDbPolyline", 90, 2, 70, 0, 43, 2,
          10, -60, 20, 70, 10, -90, 20, 70, 210, 0, 220, 0, 230, -1),
    pairs(0, "LWPOLYLINE", 8, "0", 100, "AcDbEntity", 100, "AcDbPolyline", 90, 2, 70, 0,
          10, 110, 20, 70, 40, 0, 41, 5, 10, 140, 20, 70),
    pairs(0, "TEXT", 8, "0", 100, "AcDbEntity", 100, "AcDbText", 10, 60, 20, 70, 30, 0, 40, 2, 1, "Gate^^7"),
    pairs(0, "ATTDEF", 8, "0", 100, "AcDbEntity", 100, "AcDbText", 10, 60, 20, 80, 30, 0, 40, 2, 1, "银杏",
          100, "AcDbAttributeDefinition", 3, "树名?", 2, "TREE_NAME", 70, 0),
    pairs(0, "MLINE", 8, "0", 100, "AcDbEntity", 100, "AcDbMline", 2, "TWO", 340, "E", 40, 2, 70, 1, 71, 1, 72, 2,
          73, 2, 10, 150, 20, 30, 30, 0,
          *sum(([11, x, 21, 30, 31, 0, 12, 1, 22, 0, 32, 0, 13, 0, 23, 1, 33, 0, 74, 2, 41, 1, 41, 0, 75, 0,
                 74, 2, 41, -1, 41, 0, 75, 0] for x in (150, 190)), [])),
    pairs(0, "POLYLINE", 8, "0", 66, 1, 10, 0, 20, 0, 30, 0, 70, 64, 71, 4, 72, 2,
          *sum(([0, "VERTEX", 8, "0", 10, x, 20, y, 30, 0, 70, 192] for x, y in [(150, 40), (160, 40), (160, 50),
                                                                               (150, 50)]), []),
          *sum(([0, "VERTEX", 8, "0", 10, 0, 20, 0, 30, 0, 70, 128, 71, a, 72, b, 73, c]
                for a, b, c in [(1, 2, -3), (-1, 3, 4)]), []),
          0, "SEQEND", 8, "0"),
    line(170, 45, 195, 45),
    pairs(0, "WIPEOUT", 8, "0", 100, "AcDbEntity", 100, "AcDbWipeout", 90, 0, 10, 175, 20, 40, 30, 0, 11, 10, 21, 0,
          31, 0, 12, 0, 22, 10, 32, 0, 13, 1, 23, 1, 70, 7, 280, 1, 71, 1, 91, 2, 14, -0.5, 24, -0.5, 14, 0.5, 24, 0.5),
])
# The multiline's style TWO: its elements 0.5 either side, scaled 2 by the multiline.
OBJECTS = pairs(0, "SECTION", 2, "OBJECTS", 0, "DICTIONARY", 5, "C", 330, 0, 100, "AcDbDictionary",
                3, "ACAD_MLINESTYLE", 350, "D", 0, "DICTIONARY", 5, "D", 330, "C", 100, "AcDbDictionary", 3, "TWO",
                350, "E", 0, "MLINESTYLE", 5, "E", 330, "D", 100, "AcDbMlineStyle", 2, "TWO", 70, 0, 3, "", 62, 256,
                51, 90, 52, 90, 71, 2, 49, 0.5, 62, 1, 6, "BYLAYER", 49, -0.5, 62, 5, 6, "BYLAYER", 0, "ENDSEC")

drawing = work / "kinds.dxf"
drawing.write_text(BLOCKS + pairs(0, "SECTION", 2, "ENTITIES") + ENTITIES + pairs(0, "ENDSEC") + OBJECTS +
                   pairs(0, "EOF"),
                   encoding="utf-8")
slide_path = work / "kinds.sld"
(work / "run.scr").write_text(f"ZOOM\nW\n0,0\n200,100\nMSLIDE\n{slide_path}\n", encoding="utf-8")
done = subprocess.run([korvelcad, str(drawing), "--no-modules", "--registry", str(work / "registry"),
                       "--script", str(work / "run.scr"), "--svg", str(work / "kinds.svg")],
                      capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=600)
expect(done.returncode == 0, f"korvelcad ended with {done.returncode}: {done.stderr.strip()[-2000:]}")


def read_slide(path):
    """The slide's vectors (pairs of pixels) and fills (lists of pixels), from the bytes of its file."""
    data = path.read_bytes()
    expect(data.startswith(b"AutoCAD Slide\r\n\x1a\0"), "the slide's header")
    width, height = (side + 1 for side in struct.unpack_from("<HH", data, 19))
    at, last, vectors, fills, fill = 31, (0, 0), [], [], None
    signed = lambda b: b - 256 if b > 127 else b  # noqa: E731
    while at + 2 <= len(data):
        low, kind = data[at], data[at + 1]
        if kind < 0x80:
            x0, y0, x1, y1 = struct.unpack_from("<hhhh", data, at)
            vectors.append(((x0, y0), (x1, y1)))
            last, at = (x0, y0), at + 8
        elif kind == 0xfb:
            dx0, dy0, dx1, dy1 = signed(low), *(signed(b) for b in data[at + 2:at + 5])
            start = (last[0] + dx0, last[1] + dy0)
            vectors.append((start, (last[0] + dx1, last[1] + dy1)))
            last, at = start, at + 5
        elif kind == 0xfe:
            end = (last[0] + signed(low), last[1] + signed(data[at + 2]))
            vectors.append((last, end))
            last, at = end, at + 3
        elif kind == 0xfd:
            x, y = struct.unpack_from("<hh", data, at + 2)
            if y < 0:
                if fill is not None:
                    fills.append(fill)
                fill = [] if x > 0 else None
            else:
                fill.append((x, y))
            at += 6
        elif kind == 0xff:
            at += 2
        else:
            break
    return width, height, vectors, fills


width, height, vectors, fills = read_slide(slide_path)
# The window from (0, 0) to (200, 100), fitted into the screen about its centre.
scale = min((width - 1) / 200, (height - 1) / 100)


def pixel(x, y):
    return (round((x - 100) * scale + (width - 1) / 2), round((y - 50) * scale + (height - 1) / 2))


def near(a, b):
    return abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1


def has_vector(a, b):
    return any((near(v[0], a) and near(v[1], b)) or (near(v[0], b) and near(v[1], a)) for v in vectors)


def covers(p):
    """Whether a vector passes within a pixel of the point."""
    def distance(a, b):
        ab = (b[0] - a[0], b[1] - a[1])
        t = ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / max(ab[0] ** 2 + ab[1] ** 2, 1e-12)
        t = min(max(t, 0.0), 1.0)
        return math.hypot(a[0] + t * ab[0] - p[0], a[1] + t * ab[1] - p[1])
    return any(distance(*v) <= 1 for v in vectors)


def has_fill(*points):
    return any(all(any(near(p, q) for q in f) for p in points) for f in fills)


SHAPES = [
    ("the solid's fill", lambda: has_fill(pixel(10, 10), pixel(30, 10), pixel(30, 20), pixel(10, 20))),
    ("the trace's fill", lambda: has_fill(pixel(40, 10), pixel(60, 10), pixel(60, 12), pixel(40, 12))),
    ("the face's first edge", lambda: has_vector(pixel(70, 10), pixel(90, 10))),
    ("the face's third edge", lambda: has_vector(pixel(90, 30), pixel(70, 30))),
    ("no line along the face's invisible edge", lambda: not has_vector(pixel(90, 10), pixel(90, 30))),
    ("the leader's path", lambda: has_vector(pixel(100, 10), pixel(110, 20)) and
     has_vector(pixel(110, 20), pixel(120, 20))),
    ("the leader's arrowhead", lambda: has_fill(pixel(100, 10), pixel(101.473, 12.062))),
    ("the dimension's line", lambda: has_vector(pixel(10, 40), pixel(50, 40))),
    ("the dimension's arrowhead", lambda: has_fill(pixel(10, 40), pixel(12.5, 40.4), pixel(12.5, 39.6))),
    ("the multileader's line and dogleg", lambda: has_vector(pixel(130, 10), pixel(140, 15)) and
     has_vector(pixel(140, 15), pixel(142.5, 15))),
    ("the multileader's arrowhead", lambda: has_fill(pixel(130, 10), pixel(132.050, 11.491))),
    ("the unbounded line, edge to edge", lambda: has_vector((0, pixel(0, 60)[1]), (width - 1, pixel(0, 60)[1]))),
    ("the ray, to the right edge", lambda: has_vector(pixel(100, 80), (width - 1, pixel(100, 80)[1]))),
    ("the heavy polyline 2 wide", lambda: has_fill(pixel(10, 71), pixel(40, 71), pixel(40, 69), pixel(10, 69)) and
     has_fill(pixel(39, 70), pixel(39, 90), pixel(41, 90), pixel(41, 70))),
    ("the polyline of extrusion -Z 2 wide, where its plane places it",
     lambda: has_fill(pixel(60, 71), pixel(90, 71), pixel(90, 69), pixel(60, 69))),
    ("the segment tapering from 0 to 5", lambda: has_fill(pixel(110, 70), pixel(140, 72.5), pixel(140, 67.5))),
    ("the multiline's elements, 1 either side of its vertices", lambda: has_vector(pixel(150, 31), pixel(190, 31)) and
     has_vector(pixel(150, 29), pixel(190, 29))),
    ("the polyface mesh's sides", lambda: all(has_vector(pixel(*a), pixel(*b)) for a, b in [
        ((150, 40), (160, 40)), ((160, 40), (160, 50)), ((160, 50), (150, 50)), ((150, 50), (150, 40))])),
    ("no line along the diagonal both the mesh's faces hide", lambda: not covers(pixel(155, 45))),
    ("the line under the wipeout up to its edges", lambda: has_vector(pixel(170, 45), pixel(175, 45)) and
     has_vector(pixel(185, 45), pixel(195, 45))),
    ("nothing of the line where the wipeout hides it", lambda: not covers(pixel(180, 45))),
    ("the wipeout's frame", lambda: has_vector(pixel(175, 40), pixel(185, 40)) and
     has_vector(pixel(185, 50), pixel(175, 50))),
]
for what, shown in SHAPES:
    expect(shown(), f"the slide shows {what}")

try:
    picture = ElementTree.parse(work / "kinds.svg")
except ElementTree.ParseError as error:
    fail(f"the picture is not well-formed XML: {error}")
words = [element.text for element in picture.iter("{http://www.w3.org/2000/svg}text")]
for word in ["Plant", "trees", "here", "广场", "40", "种植池", "Gate7", "TREE_NAME"]:
    expect(word in words, f"the picture shows the text {word}: it shows {words}")
expect("银杏" not in words, f"the attribute definition shows its tag, not its value: the picture shows {words}")

inches = work / "inches.dxf"
inches.write_text(
    pairs(0, "SECTION", 2, "HEADER", 9, "$ACADVER", 1, "AC1015", 9, "$MEASUREMENT", 70, 0, 9, "$DIMSTYLE", 2,
          "Standard", 9, "$DIMASZ", 40, 0.18, 0, "ENDSEC") +
    pairs(0, "SECTION", 2, "TABLES", 0, "TABLE", 2, "DIMSTYLE", 70, 1, 0, "DIMSTYLE", 105, "27", 100,
          "AcDbSymbolTableRecord", 100, "AcDbDimStyleTableRecord", 2, "Standard", 70, 0, 40, 1.0, 0, "ENDTAB",
          0, "ENDSEC") +
    pairs(0, "SECTION", 2, "ENTITIES", 0, "LEADER", 8, "0", 100, "AcDbEntity", 100, "AcDbLeader", 3, "Standard",
          71, 1, 72, 0, 76, 4, 10, 0, 20, 0, 30, 0, 10, 0.2, 20, 0.2, 30, 0, 10, 0.4, 20, 0.4, 30, 0,
          10, 1.4, 20, 0.4, 30, 0, 0, "ENDSEC", 0, "EOF"),
    encoding="utf-8")
saved = work / "inches_saved.dxf"
done = subprocess.run([korvelcad, str(inches), "--no-modules", "--registry", str(work / "registry"),
                       "--save", str(saved), "--svg", str(work / "inches.svg")], stdin=subprocess.DEVNULL,
                      capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=600)
expect(done.returncode == 0, f"korvelcad ended with {done.returncode}: {done.stderr.strip()[-2000:]}")


def svg_points(pattern, text):
    return [tuple(map(float, p.split(","))) for p in re.search(pattern, text).group(1).split()]


svg = (work / "inches.svg").read_text(encoding="utf-8")
path = svg_points(r'<polyline [^>]*points="([^"]*)"', svg)
arrow = svg_points(r'<polygon [^>]*points="([^"]*)"', svg)
# The picture's scale, from the leader's last segment, 1 long.
scale = math.dist(path[-2], path[-1])
back = ((arrow[1][0] + arrow[2][0]) / 2, (arrow[1][1] + arrow[2][1]) / 2)
length = math.dist(arrow[0], back) / scale
expect(abs(length - 0.18) < 1e-3, f"the leader's arrowhead is drawn 0.18 long: it is drawn {length:.4f} long")

doc = ezdxf.readfile(saved)
expect(not doc.audit().has_errors, "ezdxf's audit of the saved drawing finds no error")
style = doc.dimstyles.get("Standard")
expect(not style.dxf.hasattr("dimasz"), f"the saved style holds no arrow size: it holds {style.dxf.get('dimasz')}")
expect(style.dxf.dimscale == 1.0, "the saved style keeps its scale")
