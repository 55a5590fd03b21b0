"""The demo site read as a landscape architect reads the sheet: build/demo/site.dxf (or the drawing given) must audit
clean with no group left empty, its tables must stand beside the site (none over another or over the drawing), no
label may print over another or run out of its table cell, and the schedules must agree with the drawing: the tree
schedule counts the trees that stand, the road schedule lists the roads with their lengths. Every label must be
readable: nothing but its own frame drawn across it or laid over it, and not in the colour of the fill it stands on.
The site's pieces must sit where they belong: a bridge from bank to bank, pipes outside the turnarounds, a lane's
edges meeting its turnaround's neck, parking stalls off the green, a raised "2" right after its text. Its picture
(the SVG beside the drawing, when there is one) draws each road centre line in the dashes of its linetype.

    check_site.py SITE.dxf | RUN_DIR   (a test's run folder: its drawing out.dxf and its picture out.svg)"""
import math
import os
import re
import sys
from collections import Counter

import ezdxf
import ezdxf.bbox
import ezdxf.colors
import ezdxf.path
import ezdxf.render.hatching
import ezdxf.reorder
from ezdxf.math import Vec2

path = sys.argv[1]
if os.path.isdir(path):
    path = os.path.join(path, "out.dxf")
doc = ezdxf.readfile(path)
msp = doc.modelspace()
failures = []


def fail(message):
    failures.append(message)


# ---- groups: every group holds something, and the audit finds nothing to mend ----
for name, group in doc.groups:
    if len(group) == 0:
        fail(f"empty group {name}")
auditor = doc.audit()
for entry in auditor.errors + auditor.fixes:
    fail(f"audit: {entry.message}")


# ---- boxes: texts by the drawing's text metric, everything else by its extents ----
def advance(ch):
    """A character's advance in text heights: 1 for CJK and full-width characters, 0.6 for the rest."""
    o = ord(ch)
    wide = (0x1100 <= o <= 0x115F or 0x2E80 <= o <= 0xA4CF or 0xAC00 <= o <= 0xD7A3 or 0xF900 <= o <= 0xFAFF or
            0xFE30 <= o <= 0xFE4F or 0xFF00 <= o <= 0xFF60 or 0xFFE0 <= o <= 0xFFE6 or 0x20000 <= o <= 0x3FFFD)
    return 1.0 if wide else 0.6


def line_width(text, height, factor=1.0):
    return sum(advance(c) for c in text) * height * factor


def style_width(entity):
    style = doc.styles.get(entity.dxf.get("style", "Standard"))
    return style.dxf.get("width", 1.0) if style is not None else 1.0


def mtext_lines(entity):
    return entity.plain_text(split=True) or [""]


def text_box(entity):
    """The four corners of a TEXT's or MTEXT's box, or None for an empty text."""
    if entity.dxftype() == "TEXT":
        content = entity.plain_text()
        if not content.strip():
            return None
        h = entity.dxf.height
        w = line_width(content, h, entity.dxf.get("width", style_width(entity)))
        halign, valign = entity.dxf.get("halign", 0), entity.dxf.get("valign", 0)
        at = Vec2(entity.dxf.insert if (halign, valign) == (0, 0) else entity.dxf.get("align_point", entity.dxf.insert))
        left = {0: 0.0, 1: -w / 2, 2: -w, 4: -w / 2}.get(halign, 0.0)
        bottom = {0: 0.0, 1: 0.0, 2: -h / 2, 3: -h}.get(valign, 0.0)
        if halign == 4:
            bottom = -h / 2
        angle = math.radians(entity.dxf.get("rotation", 0.0))
    else:
        lines = mtext_lines(entity)
        if not "".join(lines).strip():
            return None
        h = entity.dxf.char_height
        w = max(line_width(line, h) for line in lines)
        total = h + (len(lines) - 1) * h * 5.0 / 3.0 * entity.dxf.get("line_spacing_factor", 1.0)
        attach = entity.dxf.get("attachment_point", 1)
        col, row = (attach - 1) % 3, (attach - 1) // 3
        box_w = max(w, entity.dxf.get("width", 0.0))
        left = (0.0, -box_w / 2, -box_w)[col]
        bottom = (0.0, total / 2, total)[row] - total
        at = Vec2(entity.dxf.insert)
        angle = Vec2(entity.dxf.get("text_direction", (1, 0, 0))).angle
        h = total
    x, y = Vec2.from_angle(angle), Vec2.from_angle(angle + math.pi / 2)
    corner = at + x * left + y * bottom
    return [corner, corner + x * w, corner + x * w + y * h, corner + y * h]


def overlap(a, b, margin):
    """Whether two convex polygons overlap by more than margin (separating axes)."""
    for poly in (a, b):
        for i in range(len(poly)):
            edge = poly[(i + 1) % len(poly)] - poly[i]
            if edge.magnitude < 1e-12:
                continue
            axis = edge.orthogonal().normalize()
            pa = [axis.dot(p) for p in a]
            pb = [axis.dot(p) for p in b]
            if min(pa) >= max(pb) - margin or min(pb) >= max(pa) - margin:
                return False
    return True


def crosses(segment, box, margin):
    """Whether a segment passes through the inside of a convex box shrunk by margin (clipped edge by edge)."""
    s, e = segment
    centre = sum(box, Vec2()) / len(box)
    lo, hi = 0.0, 1.0
    d = e - s
    for i in range(len(box)):
        a, b = box[i], box[(i + 1) % len(box)]
        normal = (b - a).orthogonal()
        if normal.magnitude < 1e-12:
            continue
        normal = normal.normalize()
        if normal.dot(centre - a) < 0:
            normal = -normal
        # Inside the shrunk box: normal . (p - a) > margin on every edge.
        num = normal.dot(s - a) - margin
        den = normal.dot(d)
        if abs(den) < 1e-12:
            if num <= 0:
                return False
            continue
        t = -num / den
        if den > 0:
            lo = max(lo, t)
        else:
            hi = min(hi, t)
        if lo >= hi:
            return False
    return True


def parts(entity, insert=None):
    """What the entity draws, as entities in the drawing's coordinates: the entity itself or, for a block reference,
    its block's entities placed; each with the outermost block reference it belongs to (None for the entity)."""
    if entity.dxftype() == "INSERT":
        for part in entity.virtual_entities():
            yield from parts(part, insert or entity)
    else:
        yield entity, insert


def segments(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        yield Vec2(entity.dxf.start), Vec2(entity.dxf.end)
    elif kind == "LWPOLYLINE":
        points = [Vec2(p) for p in entity.get_points("xy")]
        if entity.closed:
            points.append(points[0])
        yield from zip(points, points[1:])
    elif kind == "POLYLINE":
        points = [Vec2(v.dxf.location) for v in entity.vertices]
        if entity.is_closed:
            points.append(points[0])
        yield from zip(points, points[1:])


def extents(entities):
    xs, ys = [], []
    for e in entities:
        for part, _ in parts(e):
            if part.dxftype() in ("TEXT", "MTEXT"):
                box = text_box(part)
                points = box or []
            else:
                box = ezdxf.bbox.extents([part], fast=True)
                points = [Vec2(box.extmin), Vec2(box.extmax)] if box.has_data else []
            xs += [p.x for p in points]
            ys += [p.y for p in points]
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def rect(box):
    x0, y0, x1, y1 = box
    return [Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)]


# ---- tables: the groups drawn as a table's rules, each table standing clear of the others and of the drawing ----
def is_grid(entities):
    """A group of straight rules only, at least three across and three down: the rules of a table."""
    if any(e.dxftype() not in ("LINE", "LWPOLYLINE") for e in entities):
        return False
    lines = [s for e in entities for s in segments(e)]
    horizontal = sum(1 for s, e in lines if abs(s.y - e.y) < 1e-6 and abs(s.x - e.x) > 1e-6)
    vertical = sum(1 for s, e in lines if abs(s.x - e.x) < 1e-6 and abs(s.y - e.y) > 1e-6)
    return horizontal >= 3 and vertical >= 3


def inside(box, outer, margin=1e-6):
    return (box[0] >= outer[0] - margin and box[1] >= outer[1] - margin and box[2] <= outer[2] + margin and
            box[3] <= outer[3] + margin)


# The table drawer files a table's rules in a group of their own, "*Table<n>"; a table on an annotation layer
# ("...标注", the plot attribute label) is a label that stands on what it labels, not a sheet table.
grids = {name: [e for e in group] for name, group in doc.groups if name.startswith("*Table")}
grids = {name: entities for name, entities in grids.items()
         if entities and is_grid(entities) and not entities[0].dxf.layer.endswith("标注")}
boxes = {name: extents(entities) for name, entities in grids.items()}
# A table is its rules with what stands wholly inside them: the texts of its cells, a schedule's symbols.
tables = {name: list(entities) for name, entities in grids.items()}
for e in msp:
    box = extents([e])
    if box is None:
        continue
    for name, tbox in boxes.items():
        if e not in grids[name] and inside(box, tbox):
            tables[name].append(e)
table_of = {e.dxf.handle: name for name, entities in tables.items() for e in entities}
if len(tables) < 4:
    fail(f"only {len(tables)} tables found: {sorted(tables)}")

names = sorted(boxes)
for i, a in enumerate(names):
    for b in names[i + 1:]:
        if overlap(rect(boxes[a]), rect(boxes[b]), 0.0):
            fail(f"table {a} {boxes[a]} lies over table {b} {boxes[b]}")

for e in msp:
    if e.dxf.handle in table_of:
        continue
    box = extents([e])
    if box is None:
        continue
    for name, tbox in boxes.items():
        if overlap(rect(box), rect(tbox), 0.0):
            fail(f"{e.dxftype()} {e.dxf.handle} on layer {e.dxf.layer} lies over table {name} {tbox}")


# ---- labels: no text over another; a table's texts inside their cells ----
labels = []
for e in msp:
    for part, insert in parts(e):
        if part.dxftype() in ("TEXT", "MTEXT"):
            box = text_box(part)
            if box:
                labels.append((e.dxf.handle, part, box, insert))

for i, (ha, a, box_a, _) in enumerate(labels):
    for hb, b, box_b, _ in labels[i + 1:]:
        margin = 0.05 * min(a.dxf.get("height", 0) or a.dxf.get("char_height", 1),
                            b.dxf.get("height", 0) or b.dxf.get("char_height", 1))
        if overlap(box_a, box_b, margin):
            fail(f"label {a.plain_text()!r} ({ha}) prints over {b.plain_text()!r} ({hb})")

for name, entities in tables.items():
    rules = [s for e in entities for s in segments(e)]
    for e in entities:
        if e.dxftype() not in ("TEXT", "MTEXT"):
            continue
        box = text_box(e)
        if box and any(crosses(rule, box, 0.05 * e.dxf.get("height", 1.0)) for rule in rules):
            fail(f"{e.plain_text()!r} runs out of its cell in table {name}")


# ---- schedules against the drawing ----
def table_rows(entities):
    """The table's texts as rows of cells, top to bottom, each row left to right."""
    texts = sorted(((Vec2(text_box(e)[0]) + Vec2(text_box(e)[2])) / 2, e.plain_text().strip())
                   for e in entities if e.dxftype() in ("TEXT", "MTEXT") and text_box(e))
    rows = []
    for centre, text in sorted(texts, key=lambda t: -t[0].y):
        if rows and abs(rows[-1][0] - centre.y) < 1.0:
            rows[-1][1].append((centre.x, text))
        else:
            rows.append((centre.y, [(centre.x, text)]))
    return [[text for _, text in sorted(cells)] for _, cells in rows]


def table_with(caption):
    """The table whose caption (the text just above its rules) is caption."""
    for name, box in boxes.items():
        for e in msp.query("TEXT MTEXT"):
            text_at = text_box(e)
            if e.plain_text().strip() == caption and text_at and box[0] <= text_at[0].x <= box[2] and \
                    box[3] <= text_at[0].y <= box[3] + 30:
                return name
    fail(f"no table {caption}")
    return None


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def polyline_length(e):
    points = list(ezdxf.path.make_path(e).flattening(1e-4))
    return sum((b - a).magnitude for a, b in zip(points, points[1:]))


# The tree schedule: each row's symbol is the block its count counts; the drawing (outside the tables) holds that
# many references of it, and every kind of tree the site plants has its row.
trees = table_with("树木一览表")
if trees:
    standing = Counter(e.dxf.name for e in msp.query("INSERT") if e.dxf.handle not in table_of)
    tbox = boxes[trees]
    symbols = [e for e in tables[trees] if e.dxftype() == "INSERT"]
    listed = set()
    for row in table_rows([e for e in tables[trees] if e.dxftype() != "INSERT"])[1:]:
        count = number(row[-1])
        if count is None:
            continue
        row_y = next(Vec2(text_box(e)[0]).y for e in tables[trees]
                     if e.dxftype() == "TEXT" and e.plain_text().strip() == row[-1])
        symbol = [e for e in symbols if abs(e.dxf.insert.y - row_y) < 5]
        if len(symbol) != 1:
            fail(f"tree schedule row {row}: {len(symbol)} symbols")
            continue
        block = symbol[0].dxf.name
        listed.add(block)
        print("tree schedule:", block, row[1], f"{count:g}", "standing:", standing[block])
        if standing[block] != count:
            fail(f"tree schedule lists {count:g} {block} ({row[1]}) where {standing[block]} stand")
    for block in ("平面树1甲", "竹"):
        if block not in listed:
            fail(f"the tree schedule leaves out {block}, of which {standing[block]} stand")

# The road schedule: each road's row gives the width and length of a road of the drawing (its centre line and the
# total width in its record), and its area is the two multiplied.
roads = table_with("道路一览表")
if roads:
    centres = []
    for e in msp.query('LWPOLYLINE[layer=="道路中心线"]'):
        record = [tag.value for tag in e.get_xdata("道路中心线")] if e.has_xdata("道路中心线") else []
        width = number(record[record.index("道路总宽度") + 1]) if "道路总宽度" in record else None
        centres.append((width, polyline_length(e)))
    rows = [row for row in table_rows([e for e in tables[roads] if e.dxftype() == "TEXT"]) if len(row) >= 4]
    named = [row for row in rows if number(row[0]) is None and number(row[1]) is not None]
    if len(named) != 2:
        fail(f"the road schedule has {len(named)} road rows: {rows}")
    for row in named:
        print("road schedule:", row)
        width, length, area = number(row[1]), number(row[2]), number(row[-1])
        if not any(w is not None and abs(w - width) < 1e-3 and abs(l - length) < 1e-3 for w, l in centres):
            fail(f"road schedule row {row}: no road {width:g} wide and {length:g} long in the drawing")
        if area is None or abs(area - width * length) > 1e-3:
            fail(f"road schedule row {row}: area {area} is not {width:g} x {length:g}")


# ---- labels a reader can read: nothing drawn across a label or laid over it but its own frame, and no label in the
# colour of the fill it stands on ----
# Everything is taken in draw order (the drawing's sort table), first drawn lowest.
rank = {e.dxf.handle: i for i, e in enumerate(ezdxf.reorder.ascending(msp, msp.get_redraw_order()))}


def layer_of(entity):
    return entity.dxf.get("layer", "") if entity.dxf.is_supported("layer") else ""


def layer_rgb(name):
    layer = doc.layers.get(name)
    if layer is None:
        return ezdxf.colors.aci2rgb(7)
    return layer.rgb or ezdxf.colors.aci2rgb(abs(layer.color) or 7)


def rgb(entity, insert=None):
    """The colour an entity is drawn in; a block's part by block takes its reference's, by layer on layer 0 the
    reference's layer's."""
    if entity.dxf.hasattr("true_color"):
        return ezdxf.colors.int2rgb(entity.dxf.true_color)
    aci = entity.dxf.get("color", 256)
    if insert is not None and (aci == 0 or (aci == 256 and entity.dxf.layer == "0")):
        return rgb(insert) if aci == 0 else layer_rgb(insert.dxf.layer)
    if aci in (0, 256):
        return layer_rgb(entity.dxf.layer)
    return ezdxf.colors.aci2rgb(aci)


def path_points(entity):
    try:
        return [Vec2(p) for p in ezdxf.path.make_path(entity).flattening(0.05)]
    except (TypeError, ValueError, ezdxf.DXFError):
        return []


def stroke_segments(entity):
    """The lines a drawn entity shows, as segments (curves flattened); none for texts and hatches."""
    kind = entity.dxftype()
    if kind in ("LINE", "LWPOLYLINE", "POLYLINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE"):
        points = path_points(entity)
        return list(zip(points, points[1:]))
    return []


def inside_ring(point, ring):
    inside = False
    for a, b in zip(ring, ring[1:] + ring[:1]):
        if (a.y > point.y) != (b.y > point.y) and point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y):
            inside = not inside
    return inside


def inside_rings(point, rings):
    """Inside by the even-odd rule of all the rings, as a hatch fills its loops."""
    return sum(inside_ring(point, ring) for ring in rings) % 2 == 1


def hatch_rings(hatch):
    rings = []
    for boundary in ezdxf.path.from_hatch(hatch):
        points = [Vec2(p) for p in boundary.flattening(0.05)]
        if len(points) >= 3:
            rings.append(points)
    return rings


def box_of(points):
    return (min(p.x for p in points), min(p.y for p in points), max(p.x for p in points), max(p.y for p in points))


class Grid:
    """Segments binned by the cells their boxes touch, to find those near a box quickly."""

    def __init__(self, size=5.0):
        self.size, self.cells = size, {}

    def keys(self, box):
        x0, y0, x1, y1 = (math.floor(v / self.size) for v in box)
        return ((i, j) for i in range(x0, x1 + 1) for j in range(y0, y1 + 1))

    def add(self, segment, owner):
        item = (segment, owner)
        for key in self.keys(box_of(segment)):
            self.cells.setdefault(key, []).append(item)

    def near(self, box):
        seen = set()
        for key in self.keys(box):
            for item in self.cells.get(key, ()):
                if id(item) not in seen:
                    seen.add(id(item))
                    yield item


# What is drawn: the strokes of every entity but the texts and hatches, and the hatches with their loops.
strokes = Grid()
hatches = []
for e in msp:
    if e.dxftype() == "HATCH":
        rings = hatch_rings(e)
        if rings:
            hatches.append((e, rings, box_of([p for ring in rings for p in ring])))
        continue
    for part, _ in parts(e):
        for segment in stroke_segments(part):
            strokes.add(segment, e.dxf.handle)

# A label's own frame: the other parts of its block reference, what is grouped with it, the rules of the table it
# stands in (a table's rules are grouped apart from its texts, so the table is found by its box), and for a road's
# annotation (its width dimension's texts, written between the road's edges) the road's own lines and those of its
# colour fill.
ROAD_LINES = ("道路中心线", "道路车道线", "道路人行道线", "道路色块填充")
road_lines = {e.dxf.handle for e in msp if layer_of(e) in ROAD_LINES}
groups_of = {}
for name, group in doc.groups:
    for e in group:
        groups_of.setdefault(e.dxf.handle, set()).add(name)
group_members = {name: {e.dxf.handle for e in group} for name, group in doc.groups}
rule_groups = {name: (members, extents([e for e in doc.groups.get(name)]))
               for name, members in group_members.items() if name.startswith("*Table")}


def own_frame(handle, box):
    own = {handle} | (road_lines if layer_of(doc.entitydb[handle]) == "道路标注" else set())
    for name in groups_of.get(handle, ()):
        own |= group_members[name]
    for members, tbox in rule_groups.values():
        if tbox and inside(box_of(box), tbox):
            own |= members
    return own


pattern_lines = {}


def pattern_segments(hatch):
    if hatch.dxf.handle not in pattern_lines:
        try:
            lines = [(Vec2(a), Vec2(b)) for a, b in ezdxf.render.hatching.hatch_entity(hatch)]
        except ezdxf.render.hatching.HatchingError:
            lines = []
        pattern_lines[hatch.dxf.handle] = lines
    return pattern_lines[hatch.dxf.handle]


def overlaps_box(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


for handle, text, box, insert in labels:
    content = text.plain_text().strip() if text.dxftype() == "TEXT" else " ".join(mtext_lines(text))
    height = text.dxf.get("height", 0) or text.dxf.get("char_height", 1)
    margin = 0.05 * height
    own = own_frame(handle, box)
    level = rank.get(handle, 0)
    across = sorted({owner for segment, owner in strokes.near(box_of(box))
                     if owner not in own and crosses(segment, box, margin)})
    for owner in across:
        other = doc.entitydb[owner]
        fail(f"label {content!r} ({handle}) is drawn across by {other.dxftype()} {owner} on layer {other.dxf.layer}")
    centre = sum(box, Vec2()) / 4
    corners = [centre + (p - centre) * 0.9 for p in box]
    ground = None
    for hatch, rings, hbox in hatches:
        if not overlaps_box(hbox, box_of(box)):
            continue
        if rank.get(hatch.dxf.handle, 0) > level:
            hidden = (any(inside_rings(p, rings) for p in corners + [centre]) if hatch.dxf.solid_fill else
                      any(crosses(segment, box, margin) for segment in pattern_segments(hatch)))
            if hidden:
                fail(f"label {content!r} ({handle}) lies under HATCH {hatch.dxf.handle} on layer {hatch.dxf.layer}")
        elif inside_rings(centre, rings) and (ground is None or rank.get(hatch.dxf.handle, 0) > rank.get(
                ground.dxf.handle, 0)):
            ground = hatch
    if ground is not None and rgb(ground) == rgb(text, insert):
        fail(f"label {content!r} ({handle}) is drawn in the colour {rgb(text, insert)} of the fill it stands on, "
             f"HATCH {ground.dxf.handle} on layer {ground.dxf.layer}")


# ---- placements a reader checks at a glance: a bridge from bank to bank, pipes that start and end outside the
# turnarounds, lanes that run into a turnaround's neck, parking stalls off the green, a raised "2" right after its
# text ----
def ring_of(entity):
    """A curve's points as a closed ring (an open curve closed by the chord between its ends)."""
    points = path_points(entity)
    if len(points) > 1 and points[0].isclose(points[-1]):
        points.pop()
    return points


def open_ends(entity):
    points = path_points(entity)
    if len(points) < 2 or points[0].isclose(points[-1]):
        return []
    return [points[0], points[-1]]


ponds = [ring_of(e) for e in msp.query("SPLINE LWPOLYLINE") if layer_of(e) == "水域" and e.closed]
deck = [segment for e in msp if layer_of(e) == "桥梁" for segment in stroke_segments(e)]
if deck:
    # The bridge runs along its longest line; its ends are the middles of its two ends across.
    a, b = max(deck, key=lambda segment: (segment[1] - segment[0]).magnitude)
    along = (b - a).normalize()
    across = along.orthogonal()
    points = [p for segment in deck for p in segment]
    middle = sum(across.dot(p) for p in points) / len(points)
    for reach in (min(along.dot(p) for p in points), max(along.dot(p) for p in points)):
        end = along * reach + across * middle
        if any(inside_ring(end, ring) for ring in ponds):
            fail(f"the bridge ends inside the pond at ({end.x:.1f}, {end.y:.1f})")

turnarounds = [e for e in msp.query("LWPOLYLINE") if layer_of(e) == "回车场"]
for pipe in msp.query("LINE LWPOLYLINE POLYLINE"):
    if pipe.has_xdata("管线"):
        for end in open_ends(pipe):
            for outline in turnarounds:
                if inside_ring(end, ring_of(outline)):
                    fail(f"pipe {pipe.dxf.handle} ends inside turnaround {outline.dxf.handle} at "
                         f"({end.x:.1f}, {end.y:.1f})")

# A turnaround is drawn from one road edge around the widened end to the other: a lane's edge line ends at each of
# its two open ends.
lane_ends = [p for e in msp.query("LINE LWPOLYLINE") if layer_of(e) != "回车场" for p in open_ends(e)]
for outline in turnarounds:
    for neck in open_ends(outline):
        if not any(neck.isclose(p, abs_tol=0.05) for p in lane_ends):
            fail(f"no lane edge meets the neck of turnaround {outline.dxf.handle} at ({neck.x:.1f}, {neck.y:.1f})")

# Parking stalls (the small closed outlines of the parking layer) stand on no green: no plot of green land, lawn,
# planting or hedge fill under them.
greens = [(hatch, rings) for hatch, rings, _ in hatches
          if hatch.dxf.layer.startswith("地块-G") or hatch.dxf.layer in ("草坪", "乔木灌木", "绿篱")]
for stall in msp.query("LWPOLYLINE"):
    if layer_of(stall) != "停车场" or not stall.closed:
        continue
    ring = ring_of(stall)
    x0, y0, x1, y1 = box_of(ring)
    if (x1 - x0) * (y1 - y0) > 50:
        continue
    centre = sum(ring, Vec2()) / len(ring)
    probes = [centre] + [centre + (p - centre) * 0.9 for p in ring]
    for hatch, rings in greens:
        if any(inside_rings(p, rings) for p in probes):
            fail(f"parking stall {stall.dxf.handle} at ({centre.x:.1f}, {centre.y:.1f}) stands on "
                 f"{hatch.dxf.layer} (HATCH {hatch.dxf.handle})")
            break

# A raised "2" (a text "2" half as high as the text it is grouped with) starts where that text ends, raised above
# its baseline.
for name, group in doc.groups:
    texts = [e for e in group if e.dxftype() == "TEXT"]
    for two in texts:
        if two.dxf.text != "2":
            continue
        for base in texts:
            if base is two or abs(two.dxf.height * 2 - base.dxf.height) > 1e-6:
                continue
            h = base.dxf.height
            box, raised = text_box(base), text_box(two)
            x, y = (box[1] - box[0]).normalize(), (box[3] - box[0]).normalize()
            gap, rise = x.dot(raised[0] - box[1]), y.dot(raised[0] - box[0])
            if not (-0.05 * h <= gap <= 0.25 * h and 0.3 * h <= rise <= h):
                fail(f"the raised '2' of {base.dxf.text!r} in group {name} stands {gap:.2f} after its end and "
                     f"{rise:.2f} above its foot (text height {h:g})")


# ---- the picture: each straight segment of a road centre line (its pattern starting again at each vertex, as its
# linetype generation is off) drawn as a path of the dashes its linetype lays along it, scaled by its linetype scale
# and LTSCALE: both end dashes and, per repetition of the pattern, its dashes but the first; the long dashes as many
# times the short ones as the pattern says ----
def picture_pieces(svg, colour):
    """The lengths of the pieces (subpaths) of each path the picture strokes in the colour."""
    found = []
    for d in re.findall(r'<path fill="none" stroke="' + colour + r'"[^>]* d="([^"]*)"', svg):
        lengths = []
        for piece in d.replace("l0,0", "").split("M")[1:]:
            points = [Vec2(float(x), float(y)) for x, y in re.findall(r"(-?[\d.]+),(-?[\d.]+)", piece)]
            lengths.append(sum((b - a).magnitude for a, b in zip(points, points[1:])))
        found.append(lengths)
    return found


picture = os.path.splitext(path)[0] + ".svg"
centre_lines = [e for e in msp.query("LWPOLYLINE") if layer_of(e) == "道路中心线"]
if os.path.isfile(picture) and centre_lines:
    with open(picture, encoding="utf-8") as file:
        drawn = picture_pieces(file.read(), "#%02x%02x%02x" % layer_rgb("道路中心线"))
    for centre in centre_lines:
        linetype = doc.linetypes.get(centre.dxf.get("linetype", "ByLayer"))
        dashes = [tag.value for tag in linetype.pattern_tags.tags if tag.code == 49] if linetype else []
        scale = centre.dxf.get("ltscale", 1.0) * doc.header.get("$LTSCALE", 1.0)
        period = sum(abs(d) for d in dashes) * scale
        marks = [d for d in dashes if d >= 0]
        lengths = [d for d in marks if d > 0]
        if not period or centre.dxf.flags & 128:
            continue
        for (a, b, _, _, bulge), (c, d, _, _, _) in zip(centre.get_points(), list(centre.get_points())[1:]):
            repeats = math.floor(math.hypot(c - a, d - b) / period)
            if bulge or repeats < 1:
                continue
            pieces = 1 + repeats * len(marks)
            ratio = max(lengths) / min(lengths)
            if not any(len(p) == pieces and abs(max(p[1:-1]) / min(x for x in p[1:-1] if x > 1e-6) / ratio - 1) < 0.1
                       for p in drawn):
                fail(f"the picture draws no {pieces} dashes of {linetype.dxf.name} at scale {scale:g} along the "
                     f"road centre line {centre.dxf.handle} from ({a:.1f}, {b:.1f}) to ({c:.1f}, {d:.1f})")

print("tables:", {name: tuple(round(v, 1) for v in box) for name, box in boxes.items()})
for line in failures:
    print("FAIL", line)
sys.exit(1 if failures else 0)
