"""Drawings other programs write, or damaged ones, whose blocks or handles korvelcad once could not take. Each case
opens a drawing with korvelcad, works on it as a user would, and the run is checked from outside:
- a block that contains itself (directly, or through another block; inserted from model space or not) opens with one
  line naming it; ZOOM E, a pick (ERASE, then U) and the picture see only what the blocks show short of the
  reference that closes the loop; the drawing saves with its blocks as they were read;
- blocks nested 50,000 deep open, zoom, pick and draw, the line of the last one placed by all of them;
- a file using handle FFFFFFFFFFFFFFFF (an object's, or as a reference), after which no handle is left for new
  objects, is refused with one line that says so; a $HANDSEED of FFFFFFFFFFFFFFFF is passed over: the drawing opens,
  and saves with every handle given once and below its seed;
- PEDIT's Fit on a lightweight polyline, which makes a 2D polyline of it in place, turns it with all its vertices
  where the handles left allow, and leaves it as it was where they do not; each saved drawing opens again.

Run as `python3 blocks_and_handles.py KORVELCAD RUN_FOLDER`."""
import re
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf

korvelcad, work = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
FAILED = []


def expect(condition, what):
    if not condition:
        FAILED.append(what)
        print(f"FAILED: {what}")


def pairs(*groups):
    return "".join(f"{code}\n{value}\n" for code, value in zip(groups[::2], groups[1::2]))


def line(x0, y0, x1, y1):
    return pairs(0, "LINE", 8, "0", 10, x0, 20, y0, 30, 0, 11, x1, 21, y1, 31, 0)


def insert(name, x, y, scale=1):
    return pairs(0, "INSERT", 8, "0", 2, name, 10, x, 20, y, 30, 0, 41, scale, 42, scale, 43, scale)


def block(name, entities):
    return pairs(0, "BLOCK", 2, name, 70, 0, 10, 0, 20, 0, 30, 0) + entities + pairs(0, "ENDBLK")


def drawing(blocks, entities, header=""):
    text = pairs(0, "SECTION", 2, "HEADER") + header + pairs(0, "ENDSEC") if header else ""
    if blocks:
        text += pairs(0, "SECTION", 2, "BLOCKS") + blocks + pairs(0, "ENDSEC")
    return text + pairs(0, "SECTION", 2, "ENTITIES") + entities + pairs(0, "ENDSEC", 0, "EOF")


def run(name, text, script):
    """korvelcad on the drawing with the script, saving NAME.dxf and drawing NAME.svg."""
    folder = work / name
    folder.mkdir()
    (folder / "in.dxf").write_text(text, encoding="ascii")
    (folder / "run.scr").write_text("\n".join(script) + "\n", encoding="utf-8")
    done = subprocess.run([korvelcad, str(folder / "in.dxf"), "--no-modules", "--script", str(folder / "run.scr"),
                           "--save", str(folder / "out.dxf"), "--svg", str(folder / "out.svg")],
                          capture_output=True, text=True, encoding="utf-8", errors="replace")
    (folder / "out.txt").write_text(done.stdout + done.stderr, encoding="utf-8")
    return folder, done


def contents(doc):
    """Every block's and model space's entities, as (type, block name or end point)."""
    def described(e):
        return (e.dxftype(), e.dxf.name if e.dxftype() == "INSERT" else tuple(round(c, 9) for c in e.dxf.end))
    held = {b.name: [described(e) for e in b] for b in doc.blocks if not b.name.startswith("*Paper_Space")}
    return held


def audit_errors(doc):
    return sorted(str(error.message) for error in doc.audit().errors)


def saved_handles(path):
    """The handles (groups 5 and 105) of a saved drawing's objects, and its $HANDSEED, as the file gives them."""
    lines = path.read_text(encoding="utf-8").split("\n")
    handles, seed = [], None
    for k in range(0, len(lines) - 1, 2):
        code, value = lines[k].strip(), lines[k + 1].strip()
        if k >= 2 and lines[k - 1].strip() == "$HANDSEED":
            seed = int(value, 16)
        elif code in ("5", "105"):
            handles.append(int(value, 16))
    return handles, seed


def picture_lines(folder):
    return len(re.findall(r"<polyline ", (folder / "out.svg").read_text(encoding="utf-8")))


# ---- Blocks that contain themselves ----

SELF = block("SELF", line(0, 0, 1, 1) + insert("SELF", 1, 0))
MUTUAL = block("P", line(0, 0, 1, 1) + insert("Q", 5, 0, 2)) + block("Q", line(0, 0, 0, 3) + insert("P", 10, 0))
# name, blocks, model space, the block the opening names, where a pick finds the reference (or the line), lines drawn
LOOPS = [
    ("contains_itself", SELF, line(0, 0, 1, 1), "SELF", "0.5,0.5", 1),
    ("contains_itself_inserted", SELF, insert("SELF", 0, 0), "SELF", "0.5,0.5", 1),
    ("insert_each_other", MUTUAL, insert("P", 0, 0), "P", "5,3", 2),
]
for name, blocks, entities, named, pick, lines in LOOPS:
    text = drawing(blocks, entities)
    folder, done = run(name, text, ["ZOOM", "E", "ERASE", pick, "", "U"])
    expect(done.returncode == 0, f"{name}: korvelcad ended with {done.returncode}: {done.stderr.strip()}")
    if done.returncode != 0:
        continue
    said = [l for l in done.stdout.splitlines() if l.startswith("[dxf]")]
    expect(said == ["[dxf] blocks that contain themselves; the reference that closes each loop shows nothing: "
                    + named], f"{name}: the opening said {said}")
    expect("找到 1 个" in done.stdout, f"{name}: the pick at {pick} found nothing:\n{done.stdout}")
    expect(picture_lines(folder) == lines, f"{name}: the picture holds {picture_lines(folder)} lines, not {lines}")
    original, saved = ezdxf.readfile(folder / "in.dxf"), ezdxf.readfile(folder / "out.dxf")
    expect(contents(saved) == contents(original),
           f"{name}: saved {contents(saved)}, read {contents(original)}")
    # The audit finds the loop in both, and nothing else in the saved drawing.
    expect(audit_errors(saved) == audit_errors(original),
           f"{name}: the saved drawing's audit says {audit_errors(saved)}, the original's {audit_errors(original)}")

# ---- Blocks nested deep ----

DEPTH = 50000
nested = "".join(block(f"B{k}", insert(f"B{k + 1}", 1, 0) if k + 1 < DEPTH else line(0, 0, 1, 1))
                 for k in range(DEPTH))
folder, done = run("nested", drawing(nested, insert("B0", 0, 0)),
                   ["ZOOM", "E", "ERASE", f"{DEPTH - 0.5},0.5", "", "U"])
expect(done.returncode == 0, f"nested: korvelcad ended with {done.returncode}: {done.stderr.strip()[-2000:]}")
if done.returncode == 0:
    expect("找到 1 个" in done.stdout, f"nested: the pick at the line found nothing:\n{done.stdout[-2000:]}")
    expect(picture_lines(folder) == 1, f"nested: the picture holds {picture_lines(folder)} lines")
    saved = ezdxf.readfile(folder / "out.dxf")
    expect(len([b for b in saved.blocks if b.name.startswith("B")]) == DEPTH, "nested: blocks lost in the save")

# ---- Handles at the end of their range ----

LINE = pairs(8, "0", 10, 0, 20, 0, 30, 0, 11, 1, 21, 1, 31, 0)
REFUSED = [
    ("last_handle_then_lines_without",
     pairs(0, "LINE", 5, "FFFFFFFFFFFFFFFF") + LINE + pairs(0, "LINE") + LINE + pairs(0, "LINE", 5, "1") + LINE),
    ("reference_to_last_handle", pairs(0, "LINE", 5, "A", 330, "FFFFFFFFFFFFFFFF") + LINE + pairs(0, "LINE") + LINE),
    ("one_line_of_last_handle", pairs(0, "LINE", 5, "FFFFFFFFFFFFFFFF") + LINE),
]
for name, entities in REFUSED:
    folder, done = run(name, drawing("", entities), [])
    expect(done.returncode == 1, f"{name}: korvelcad ended with {done.returncode}, not 1")
    expect(re.fullmatch(r"korvelcad: cannot read drawing .*in\.dxf: line \d+: the file's handles reach the end of "
                        r"their range \(FFFFFFFFFFFFFFFF\): no handle is left for new objects\n", done.stderr),
           f"{name}: korvelcad said {done.stderr!r}")
    expect(not (folder / "out.dxf").exists(), f"{name}: a refused drawing was saved")

seeded = drawing("", pairs(0, "LINE") + LINE + pairs(0, "LINE") + LINE + pairs(0, "LINE", 5, "10") + LINE,
                 header=pairs(9, "$HANDSEED", 5, "FFFFFFFFFFFFFFFF"))
folder, done = run("last_handle_as_seed", seeded, ["LINE", "0,0", "5,5", ""])
expect(done.returncode == 0, f"last_handle_as_seed: korvelcad ended with {done.returncode}: {done.stderr.strip()}")
if done.returncode == 0:
    expect("[dxf]" not in done.stdout, f"last_handle_as_seed: the opening said {done.stdout}")
    doc = ezdxf.readfile(folder / "out.dxf")
    handles, seed = saved_handles(folder / "out.dxf")
    expect(len(handles) == len(set(handles)), "last_handle_as_seed: a handle given twice")
    expect(0 not in handles and max(handles) < seed < 0xFFFFFFFFFFFFFFFF,
           f"last_handle_as_seed: handles up to {max(handles):X}, seed {seed:X}")
    expect(len(doc.modelspace().query("LINE")) == 4, "last_handle_as_seed: lines lost")
    expect(doc.entitydb.get("10").dxftype() == "LINE", "last_handle_as_seed: the line 10 lost its handle")
    expect(not doc.audit().has_errors, "last_handle_as_seed: the saved drawing has audit errors")

# ---- A polyline near the end of the handles ----
# PEDIT's Fit turns a lightweight polyline into a 2D polyline in place, whose vertices and end take new handles:
# with too few left it stays as it was, its vertices kept, and the drawing saves and opens again.

HANDLE_CODES = {"5", "105", "330", "340", "350", "360", "390"}


def handles_moved_up(path, highest):
    """The saved drawing with every handle moved up alike, the highest (its $HANDSEED's) to `highest`."""
    lines = path.read_text(encoding="utf-8").split("\n")
    values = [k + 1 for k in range(0, len(lines) - 1, 2) if lines[k].strip() in HANDLE_CODES and lines[k + 1].strip()]
    shift = highest - max(int(lines[k], 16) for k in values)
    for k in values:
        if int(lines[k], 16):
            lines[k] = f"{int(lines[k], 16) + shift:X}"
    return "\n".join(lines)


folder, done = run("polyline_to_move_up", drawing("", ""), ["PLINE", "0,0", "4,0", "4,4", ""])
expect(done.returncode == 0, f"polyline_to_move_up: korvelcad ended with {done.returncode}: {done.stderr.strip()}")
LAST = 0xFFFFFFFFFFFFFFFE
for name, left, kind, said in [("fit_with_handles_left", 16, "POLYLINE", ""),
                               ("fit_with_too_few_handles", 2, "LWPOLYLINE", "该选项不适用于此多段线。")]:
    # The highest handle is the seed's: the drawing has `left` new handles, up to the last one.
    fitted, done = run(name, handles_moved_up(folder / "out.dxf", LAST - left + 1), ["PEDIT", "2,0", "F", ""])
    expect(done.returncode == 0, f"{name}: korvelcad ended with {done.returncode}: {done.stderr.strip()}")
    if done.returncode != 0:
        continue
    expect(said in done.stdout, f"{name}: PEDIT said {done.stdout}")
    polylines = ezdxf.readfile(fitted / "out.dxf").modelspace().query("LWPOLYLINE POLYLINE")
    saved = [(p.dxftype(), len(p)) for p in polylines]
    expect(saved == [(kind, 3)], f"{name}: saved {saved}")
    again = subprocess.run([korvelcad, str(fitted / "out.dxf"), "--no-modules"], input="", capture_output=True,
                           text=True, encoding="utf-8", errors="replace")
    expect(again.returncode == 0, f"{name}: the saved drawing does not open again: {again.stderr.strip()}")

sys.exit(1 if FAILED else 0)
