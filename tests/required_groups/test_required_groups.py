"""The required-groups checker on records of its own: each case is a record's
groups and what the checker must say is missing."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from required_groups import check, missing_groups  # noqa: E402

ENTITY = [(5, "2A"), (330, "1F"), (100, "AcDbEntity"), (8, "0")]
HATCH = ENTITY + [(100, "AcDbHatch"), (10, "0"), (20, "0"), (30, "0"), (2, "ANSI31"), (71, "0"), (91, "0"),
                  (75, "0"), (76, "1"), (47, "1"), (98, "0")]
LTYPE = [(5, "14"), (330, "5"), (100, "AcDbSymbolTableRecord"), (100, "AcDbLinetypeTableRecord"), (2, "GAS"),
         (70, "0"), (3, ""), (72, "65"), (73, "2"), (40, "1")]

CASES = [
    ("a whole line", "LINE", ENTITY + [(100, "AcDbLine"), (10, "0"), (11, "1")], []),
    ("a line without its end", "LINE", ENTITY + [(100, "AcDbLine"), (10, "0")], ["group 11 of AcDbLine"]),
    ("an entity without a layer or owner", "LINE", [(5, "2A"), (100, "AcDbEntity"), (100, "AcDbLine"), (10, "0"),
                                                     (11, "1")], ["group 330", "group 8 of AcDbEntity"]),
    ("a subclass left out", "ARC", ENTITY + [(100, "AcDbCircle"), (10, "0"), (40, "1")], ["subclass AcDbArc"]),
    ("a hatch without its fill flag, read as solid", "HATCH", HATCH, ["group 70 of AcDbHatch"]),
    ("a pattern hatch without its pattern data", "HATCH", HATCH + [(70, "0")],
     ["group 52 of AcDbHatch", "group 41 of AcDbHatch", "group 77 of AcDbHatch", "group 78 of AcDbHatch"]),
    ("a solid hatch needs no pattern data", "HATCH", HATCH + [(70, "1")], []),
    ("the second text part", "TEXT", ENTITY + [(100, "AcDbText"), (10, "0"), (40, "1"), (1, "A")],
     ["subclass AcDbText"]),
    ("either reference marker", "INSERT", ENTITY + [(100, "AcDbMInsertBlock"), (2, "B"), (10, "0")], []),
    ("a text element without its text", "LTYPE",
     LTYPE + [(49, "0.5"), (74, "0"), (49, "-0.2"), (74, "2"), (75, "0"), (340, "11"), (50, "0")],
     ["group 9 of AcDbLinetypeTableRecord"]),
    ("a dash without its element type", "LTYPE", LTYPE + [(49, "0.5"), (49, "-0.2"), (74, "0")],
     ["group 74 of AcDbLinetypeTableRecord"]),
    ("a dimension style's handle is 105", "DIMSTYLE", [(105, "27"), (330, "A"), (100, "AcDbSymbolTableRecord")],
     ["subclass AcDbDimStyleTableRecord"]),
    ("one of two codes", "MTEXT", ENTITY + [(100, "AcDbMText"), (10, "0"), (40, "1"), (41, "0"), (46, "0"), (71, "1"),
                                            (72, "1"), (1, "A"), (50, "30"), (90, "0")], []),
    ("neither of two codes", "MTEXT", ENTITY + [(100, "AcDbMText"), (10, "0"), (40, "1"), (41, "0"), (46, "0"),
                                                (71, "1"), (72, "1"), (1, "A"), (90, "0")], ["group 11 or 50 of AcDbMText"]),
    ("kinds without rules need their handle and owner", "ACAD_PROXY_ENTITY", [(5, "2A")], ["group 330"]),
]

failed = 0
for name, kind, groups, expected in CASES:
    got = missing_groups(kind, groups)
    if got != expected:
        failed += 1
        print(f"{name}: {got}, expected {expected}")

# A file: each record that misses a group is named with its section, kind and handle.
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "drawing.dxf")
    lines = ["0", "SECTION", "2", "ENTITIES", "0", "HATCH"]
    for code, value in HATCH:
        lines += [str(code), value]
    lines += ["0", "ENDSEC", "0", "EOF"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    got = check(path)
    if got != [f"{path}: ENTITIES HATCH 2A: no group 70 of AcDbHatch"]:
        failed += 1
        print(f"the file: {got}")

print(f"{len(CASES) + 1 - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
