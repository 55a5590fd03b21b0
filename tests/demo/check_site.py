"""The demo site read as a landscape architect reads the sheet: build/demo/site.dxf (or the drawing given) must audit
clean with no group left empty, its tables must stand beside the site (none over another or over the drawing), no
label may print over another or run out of its table cell, and the schedules must agree with the drawing: the tree
schedule counts the trees that stand, the road schedule lists the roads with their lengths.

    check_site.py SITE.dxf | RUN_DIR   (a test's run folder: its drawing out.dxf)"""
import math
import os
import sys
from collections import Counter

import ezdxf
import ezdxf.bbox
import ezdxf.path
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


def flat(entity):
    """The entity and, for a block reference, what it draws, as entities in the drawing's coordinates."""
    if entity.dxftype() == "INSERT":
        for part in entity.virtual_entities():
            yield from flat(part)
    else:
        yield entity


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
        for part in flat(e):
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
    for part in flat(e):
        if part.dxftype() in ("TEXT", "MTEXT"):
            box = text_box(part)
            if box:
                labels.append((e.dxf.handle, part, box))

for i, (ha, a, box_a) in enumerate(labels):
    for hb, b, box_b in labels[i + 1:]:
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


print("tables:", {name: tuple(round(v, 1) for v in box) for name, box in boxes.items()})
for line in failures:
    print("FAIL", line)
sys.exit(1 if failures else 0)
