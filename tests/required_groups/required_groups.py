"""The groups a DXF file must hold for each kind of record KORVEL writes, as
the DXF reference gives them (every group it does not call optional), and a
reader of drawing files that reports the records missing any.

A record's groups are split into parts at its subclass markers (group 100).
A rule names a part by its marker (or one of several) and the codes that part
must hold (a tuple of codes: one of them); rules are matched to the parts in
order. Some groups are required
only under a condition (a pattern hatch's pattern data, a complex linetype's
shapes and texts): a rule may give a function of its part's groups that
returns the codes missing under those conditions.

Usage: required_groups.py DRAWING... | --list FILE   (a file of drawing paths,
one a line; missing drawings are passed over). Exit status 1 when a record
misses a group, with a line for each (at most 20 per drawing)."""
import os
import sys

ENTITY = ("AcDbEntity", [8])


def hatch_pattern(groups):
    """A pattern fill (70 = 0) holds its angle, scale, double flag and lines."""
    solid = next((v for c, v in groups if c == 70), "1")
    codes = {c for c, _ in groups}
    return [c for c in (52, 41, 77, 78) if c not in codes] if solid.strip() == "0" else []


def linetype_elements(groups):
    """Each dash (49) has its element type (74); a shape or text element its
    number, style, rotation (75, 340, 50) and a text element its text (9)."""
    missing = []
    elements = []
    for code, value in groups:
        if code == 49:
            elements.append([])
        elif elements:
            elements[-1].append((code, value))
    for element in elements:
        codes = [c for c, _ in element]
        if 74 not in codes:
            missing.append(74)
            continue
        kind = int(dict(element)[74])
        if kind:
            missing += [c for c in (75, 340, 50) if c not in codes]
        if kind & 2 and 9 not in codes:
            missing.append(9)
    return missing


# Kind -> rules: (marker or markers, codes[, condition]).
RULES = {
    # Entities
    "LINE": [ENTITY, ("AcDbLine", [10, 11])],
    "POINT": [ENTITY, ("AcDbPoint", [10])],
    "CIRCLE": [ENTITY, ("AcDbCircle", [10, 40])],
    "ARC": [ENTITY, ("AcDbCircle", [10, 40]), ("AcDbArc", [50, 51])],
    "ELLIPSE": [ENTITY, ("AcDbEllipse", [10, 11, 40, 41, 42])],
    "RAY": [ENTITY, ("AcDbRay", [10, 11])],
    "XLINE": [ENTITY, ("AcDbXline", [10, 11])],
    "SOLID": [ENTITY, ("AcDbTrace", [10, 11, 12, 13])],
    "TRACE": [ENTITY, ("AcDbTrace", [10, 11, 12, 13])],
    "3DFACE": [ENTITY, ("AcDbFace", [10, 11, 12, 13])],
    "TEXT": [ENTITY, ("AcDbText", [10, 40, 1]), ("AcDbText", [])],
    "ATTRIB": [ENTITY, ("AcDbText", [10, 40, 1]), ("AcDbAttribute", [280, 2, 70])],
    "ATTDEF": [ENTITY, ("AcDbText", [10, 40, 1]), ("AcDbAttributeDefinition", [280, 3, 2, 70])],
    # The direction as a vector, or as the rotation angle the reference allows in its stead.
    "MTEXT": [ENTITY, ("AcDbMText", [10, 40, 41, 46, 71, 72, 1, (11, 50), 90])],
    "HATCH": [ENTITY, ("AcDbHatch", [10, 2, 70, 71, 91, 75, 76, 47, 98], hatch_pattern)],
    "INSERT": [ENTITY, (("AcDbBlockReference", "AcDbMInsertBlock"), [2, 10])],
    "LWPOLYLINE": [ENTITY, ("AcDbPolyline", [90, 70])],
    "POLYLINE": [ENTITY, (("AcDb2dPolyline", "AcDb3dPolyline", "AcDbPolyFaceMesh", "AcDbPolygonMesh"), [10, 70])],
    "VERTEX": [ENTITY, (("AcDb2dVertex", "AcDb3dPolylineVertex", "AcDbPolyFaceMeshVertex", "AcDbPolygonMeshVertex",
                         "AcDbFaceRecord"), [10, 70])],
    "SPLINE": [ENTITY, ("AcDbSpline", [70, 71, 72, 73, 74, 42, 43])],
    "REGION": [ENTITY, ("AcDbModelerGeometry", [70])],
    "3DSOLID": [ENTITY, ("AcDbModelerGeometry", [70])],
    "DIMENSION": [ENTITY, ("AcDbDimension", [280, 2, 10, 11, 70, 71, 3])],
    "SEQEND": [ENTITY],
    "BLOCK": [ENTITY, ("AcDbBlockBegin", [2, 70, 10, 3, 1])],
    "ENDBLK": [ENTITY, ("AcDbBlockEnd", [])],
    # Table records (after AcDbSymbolTableRecord)
    "LAYER": [("AcDbSymbolTableRecord", []), ("AcDbLayerTableRecord", [2, 70, 62, 6, 290, 370])],
    "LTYPE": [("AcDbSymbolTableRecord", []),
              ("AcDbLinetypeTableRecord", [2, 70, 3, 72, 73, 40], linetype_elements)],
    "STYLE": [("AcDbSymbolTableRecord", []), ("AcDbTextStyleTableRecord", [2, 70, 40, 41, 50, 71, 42, 3, 4])],
    "VIEW": [("AcDbSymbolTableRecord", []),
             ("AcDbViewTableRecord", [2, 70, 40, 10, 41, 11, 12, 42, 43, 44, 50, 71, 281, 72])],
    "VPORT": [("AcDbSymbolTableRecord", []),
              ("AcDbViewportTableRecord", [2, 70, 10, 11, 12, 13, 14, 15, 16, 17, 40, 41, 42, 43, 44, 50, 51, 71,
                                           72, 73, 74, 75, 76, 77, 78, 281, 65, 110, 111, 112, 79, 146, 170, 61,
                                           292, 282, 141, 142])],
    "UCS": [("AcDbSymbolTableRecord", []), ("AcDbUCSTableRecord", [2, 70, 10, 11, 12, 79, 146])],
    "APPID": [("AcDbSymbolTableRecord", []), ("AcDbRegAppTableRecord", [2, 70])],
    "DIMSTYLE": [("AcDbSymbolTableRecord", []),
                 ("AcDbDimStyleTableRecord", [2, 70, 3, 4] + list(range(40, 49)) + list(range(140, 149))
                  + list(range(71, 80)) + list(range(170, 180)) + list(range(271, 287)) + [288, 289, 340, 371, 372])],
    "BLOCK_RECORD": [("AcDbSymbolTableRecord", []), ("AcDbBlockTableRecord", [2, 340, 70, 280, 281])],
    "TABLE": [("AcDbSymbolTable", [70])],
    # Objects
    "DICTIONARY": [("AcDbDictionary", [280, 281])],
    "XRECORD": [("AcDbXrecord", [280])],
    "LAYOUT": [("AcDbPlotSettings", [1, 2, 4, 6] + list(range(40, 50)) + [140, 141, 142, 143, 70, 72, 73, 74, 7, 75,
                                                                        76, 77, 78, 147, 148, 149]),
               ("AcDbLayout", [1, 70, 71, 10, 11, 12, 14, 15, 146, 13, 16, 17, 76, 330, 331])],
    "GROUP": [("AcDbGroup", [300, 70, 71])],
    "SORTENTSTABLE": [("AcDbSortentsTable", [330])],
}


def pairs(path):
    with open(path, "rb") as f:
        lines = f.read().decode("utf-8", "replace").splitlines()
    for k in range(0, len(lines) - 1, 2):
        yield int(lines[k]), lines[k + 1]


def records(path):
    """(section, type, groups) of every record in TABLES, BLOCKS, ENTITIES and OBJECTS."""
    section = None
    current = None
    for code, value in pairs(path):
        if code == 0:
            if current:
                yield current
            current = None
            if value in ("SECTION", "ENDSEC", "EOF"):
                section = None if value != "SECTION" else "?"
                continue
            if section in ("TABLES", "BLOCKS", "ENTITIES", "OBJECTS") and value != "ENDTAB":
                current = (section, value, [])
            continue
        if code == 2 and section == "?":
            section = value
            continue
        if current:
            current[2].append((code, value))
    if current:
        yield current


def split_parts(groups):
    """The groups before the first marker, and [(marker, groups)] after it."""
    head, parts = [], []
    for code, value in groups:
        if code == 100:
            parts.append((value, []))
        elif parts:
            parts[-1][1].append((code, value))
        else:
            head.append((code, value))
    return head, parts


def missing_groups(kind, groups):
    """What a record of `kind` lacks, as text ([] when nothing)."""
    head, parts = split_parts(groups)
    handle = 105 if kind == "DIMSTYLE" else 5
    missing = [f"group {c}" for c in (handle, 330) if c not in [g for g, _ in head]]
    rules = RULES.get(kind)
    if rules is None:
        return missing
    at = 0
    for rule in rules:
        markers = rule[0] if isinstance(rule[0], tuple) else (rule[0],)
        while at < len(parts) and parts[at][0] not in markers:
            at += 1
        if at == len(parts):
            missing.append(f"subclass {' or '.join(markers)}")
            return missing
        codes = {c for c, _ in parts[at][1]}
        lacking = [c for c in rule[1] if not (set(c) if isinstance(c, tuple) else {c}) & codes]
        lacking += rule[2](parts[at][1]) if len(rule) > 2 else []
        missing += [f"group {' or '.join(map(str, c)) if isinstance(c, tuple) else c} of {parts[at][0]}"
                    for c in lacking]
        at += 1
    return missing


def check(path):
    """Lines naming each record of the drawing that misses a group."""
    out = []
    for section, kind, groups in records(path):
        lacks = missing_groups(kind, groups)
        if lacks:
            handle = next((v for c, v in groups if c in (5, 105)), "?")
            out.append(f"{path}: {section} {kind} {handle}: no {', '.join(lacks)}")
    return out


def main(argv):
    if argv[:1] == ["--list"]:
        with open(argv[1], encoding="utf-8") as f:
            paths = [line.strip() for line in f if line.strip()]
    else:
        paths = argv
    failed = False
    checked = 0
    for path in paths:
        if path.lower().endswith(".dwg"):
            path = path[:-4] + ".dxf"
        if not os.path.exists(path):
            continue
        checked += 1
        lines = check(path)
        for line in lines[:20]:
            print(line)
        if len(lines) > 20:
            print(f"{path}: {len(lines) - 20} more")
        failed = failed or bool(lines)
    print(f"{checked} drawings checked")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
