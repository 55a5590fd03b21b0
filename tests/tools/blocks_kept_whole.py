"""编辑图块 (ADDDELBLOCKREFOBJECT, adding a line) and PARKSAVE (a window across the reference) on a reference to a block
holding a line and a circle, and a dimension, a leader, or an entity of a class the host does not know, placed at scale 1
or (2, 1, 1), or with its circle on a locked layer: nothing the block holds is lost, and PARKSAVE leaves the drawing as
it was. The block's circle on a locked layer goes into the new block, no copy of it left in model space; a circle in
model space on that layer, selected with the line to be added, stays where it is, which a line says. Where the reference is taken apart the run ends with status 0 and its
pieces are all there, in the new block with the added line or in the part with the model space's line; where the host
cannot take it apart (a piece that cannot take its place) the command says so on a line of its own, the run ends there
with status 1, and the reference stays as it was: at a terminal, where the session goes on, the drawing saved after the
command still holds the reference, its block whole, and the line that was to be added, and no part is written. A block
holding an entity of an unknown class, or a dimension under the scale (2, 1, 1), is always left whole.

编辑图块 of a reference whose attribute NAME is 樱花 (its block defining NAME) makes a block that defines NAME and a reference
whose attribute NAME is 樱花, where it stood and as it looked, drawn where it was drawn, under the fill drawn over it; the
new block draws the old one's label over its fill, as the old block's draw order did, and the line added under them, as
the drawing drew it. The clipped references of a
drawing of another program (shared/dxf-corpus, beside the checkout or beside the folder of its worktrees; those rows are
left out where it is absent) keep what their clips hide hidden: PARKSAVE of a window round the whole drawing writes a
part whose picture is the drawing's, and 编辑图块 of a reference clipped by a turned rectangle, by a polygon turned,
inverted or concave, deleting nothing of it (a label picked), leaves the drawing's picture as it was."""
import os
import re
import shutil
import sys
from pathlib import Path

import ezdxf
from ezdxf import reorder

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402
from picture_pixels import picture  # noqa: E402
from terminal_screen import Screen, start as start_in_terminal  # noqa: E402

session = Session()
KEPT_EDIT = "块参照中有对象无法放到参照所示之处，参照保持完整。"
KEPT_PART = "块参照中有对象无法放到参照所示之处，无法截取。"
# An entity of a class no program knows, as the block's last entity.
UNKNOWN = "ACME_WIDGET"


def add_dimension(block):
    block.add_linear_dim(base=(6, -3), p1=(0, 0), p2=(12, 0), dimstyle="Standard").render()


def add_leader(block):
    block.add_leader([(6, 6), (8, 7), (9, 7)], dimstyle="Standard")


def add_unknown(block):
    block.add_point((1, 1))


LOCKED = "古树"
# The model space circle on the locked layer: the window that selects the line to be added crosses it; PARKSAVE's
# window does not.
LOCKED_CIRCLE = (11, 8)


def add_locked(block):
    doc = block.doc
    doc.layers.add(LOCKED).lock()
    for circle in block.query("CIRCLE"):
        circle.dxf.layer = LOCKED
    doc.modelspace().add_circle(LOCKED_CIRCLE, 0.3, dxfattribs={"layer": LOCKED})


# (name, what the block holds besides its line and circle, the reference's scale, whether it is left whole for good)
BLOCKS = [("dimension", add_dimension, (1, 1, 1), False), ("leader", add_leader, (1, 1, 1), False),
          ("unknown_class", add_unknown, (1, 1, 1), True), ("dimension_scaled_2_1_1", add_dimension, (2, 1, 1), True),
          ("locked_layer", add_locked, (1, 1, 1), False)]


def drawing(name, add, scale):
    """Block B (the line (0,0)-(12,0), the circle about (4,4) of radius 1 and `add`'s entity) referenced at the origin at
    `scale`, and the line (0,8)-(12,8) in model space."""

    def build(doc, k):
        block = doc.blocks.new("B")
        block.add_line((0, 0), (12, 0))
        block.add_circle((4, 4), 1)
        msp = doc.modelspace()
        msp.add_blockref("B", (0, 0), dxfattribs={"xscale": scale[0], "yscale": scale[1], "zscale": scale[2]})
        msp.add_line((0, 8), (12, 8))
        add(block)

    path = session.drawing(name, "m", build)
    if add is add_unknown:
        text = path.read_text(encoding="utf-8")
        at = text.index("\nAcDbPoint\n")
        start = text.rindex("\n  0\nPOINT\n", 0, at)
        text = text[:start] + f"\n  0\n{UNKNOWN}\n" + text[start + len("\n  0\nPOINT\n"):at] + "\nAcDbAcmeWidget\n" + \
            text[at + len("\nAcDbPoint\n"):]
        path.write_text(text, encoding="utf-8")
    return path


def kinds(entities):
    return sorted(e.dxftype() for e in entities)


def lines_at(entities):
    return sorted(round(e.dxf.start.y, 6) for e in entities if e.dxftype() == "LINE")


def edit_given_back(name, block_holds, locked):
    """The reference rebuilt as a new block holding every piece of B, each on its layer, and the added line; none left
    in model space, where the circle on the locked layer stays."""
    doc = session.saved(name)
    references = list(doc.modelspace().query("INSERT"))
    expect(len(references) == 1 and references[0].dxf.name.startswith("*"),
           f"{name}: references {[r.dxf.name for r in references]}")
    pieces = list(doc.blocks.get(references[0].dxf.name))
    expect(kinds(pieces) == sorted(block_holds + ["LINE"]) and lines_at(pieces) == [0, 8],
           f"{name}: the new block holds {kinds(pieces)}, lines at {lines_at(pieces)}")
    circle_layers = [e.dxf.layer for e in pieces if e.dxftype() == "CIRCLE"]
    expect(circle_layers == [LOCKED if locked else "0"], f"{name}: the block's circle on {circle_layers}")
    loose = [(e.dxftype(), e.dxf.layer, tuple(e.dxf.center)[:2]) for e in doc.modelspace() if e.dxftype() != "INSERT"]
    expect(loose == ([("CIRCLE", LOCKED, LOCKED_CIRCLE)] if locked else []), f"{name}: left in model space {loose}")


def drawing_kept(name, start):
    """The drawing that PARKSAVE ran on, saved after it, holds in model space what it held before, handle for
    handle."""
    before = [(e.dxftype(), e.dxf.handle) for e in ezdxf.readfile(start).modelspace()]
    after = [(e.dxftype(), e.dxf.handle) for e in session.saved(name).modelspace()]
    expect(after == before, f"{name}: model space held {before}, now {after}")


def part_given_back(name, block_holds, part):
    """The part holds both lines cut at the window, the circle and B's third entity."""
    expect(part.exists(), f"{name}: no part written")
    pieces = list(ezdxf.readfile(part).modelspace())
    expect(kinds(pieces) == sorted(block_holds + ["LINE"]) and lines_at(pieces) == [0, 8],
           f"{name}: the part holds {kinds(pieces)}, lines at {lines_at(pieces)}")


def kept_at_a_terminal(name, start, typed, said, scale, block_holds, part):
    """The same command at a terminal, where the session goes on after its line: the drawing QSAVE then saves holds
    the reference as it was, B whole and the line that was to be added, and no part is written."""
    drawing_file = session.folder / f"{name}_terminal.dxf"
    shutil.copyfile(start, drawing_file)
    pid, terminal = start_in_terminal([session.korvelcad, str(drawing_file), "--install", str(session.install),
                                       "--registry", str(session.registry)], session.folder)
    screen = Screen(terminal, "korvelcad")
    screen.expect(r"命令: ", timeout=120)
    os.write(terminal, "".join(line + "\r" for line in typed).encode("utf-8"))
    screen.expect(re.escape(said), timeout=120)
    screen.expect(r"命令: ", timeout=120)
    os.write(terminal, b"QSAVE\r")
    screen.expect(r"已保存 ", timeout=120)
    os.write(terminal, b"QUIT\r")
    screen.rest(timeout=120)
    _, status = os.waitpid(pid, 0)
    expect(os.waitstatus_to_exitcode(status) == 0, f"{name} at a terminal: korvelcad ended with {status}")
    doc = ezdxf.readfile(drawing_file)
    msp = doc.modelspace()
    references = [(r.dxf.name, tuple(r.dxf.insert), (r.dxf.xscale, r.dxf.yscale, r.dxf.zscale))
                  for r in msp.query("INSERT")]
    expect(references == [("B", (0, 0, 0), scale)], f"{name} at a terminal: the references are {references}")
    expect(kinds(doc.blocks.get("B")) == block_holds and lines_at(msp) == [8],
           f"{name} at a terminal: B holds {kinds(doc.blocks.get('B'))}, model space lines at {lines_at(msp)}")
    expect(not part.exists(), f"{name} at a terminal: a part was written")


for block_name, add, scale, whole_for_good in BLOCKS:
    start = drawing(f"start_{block_name}", add, scale)
    block_holds = kinds(ezdxf.readfile(start).blocks.get("B"))
    part = session.folder / f"part_{block_name}"
    # (command, its input up to where a reference is refused, the rest of its input, the line that says so)
    locked = add is add_locked
    # The line to be added: picked, or with the locked circle in a window across both.
    added = ["C", "10.5,7.5", "11.5,8.5", ""] if locked else ["6,8", ""]
    commands = [("edit", ["ADDDELBLOCKREFOBJECT", "6,0"], ["A"] + added, KEPT_EDIT),
                ("parksave", ["PARKSAVE", f"@set 242 {part}", "@click 244", "-1,-6", "10,10"], [], KEPT_PART)]
    for command, up_to_refusal, rest, said in commands:
        name = f"{command}_{block_name}"
        part_file = Path(f"{part}.dxf")
        part_file.unlink(missing_ok=True)
        done = session.launch(name, up_to_refusal + rest, start)
        if done.returncode == 0:
            expect(not whole_for_good and said not in done.stdout, f"{name}: taken apart:\n{done.stdout[-2000:]}")
            if command == "edit":
                edit_given_back(name, block_holds, locked)
                expect(("1 个在锁定的图层上。" in done.stdout) == locked, f"{name}: the locked circle said:\n{done.stdout}")
            else:
                part_given_back(name, block_holds, part_file)
                drawing_kept(name, start)
            continue
        expect(done.returncode == 1 and said in done.stdout and done.stderr == f"korvelcad: {said}\n",
               f"{name}: ended with {done.returncode}: {done.stderr}\n{done.stdout[-2000:]}")
        expect("成功" not in done.stdout and not part_file.exists(), f"{name}: said it was done, or wrote the part")
        kept_at_a_terminal(name, start, up_to_refusal, said, scale, block_holds, part_file)


def attributed(doc, k):
    """Block T (a circle of radius 2, the definition NAME, and a label over a fill that comes after it in the block
    and that the block's draw order puts under it) referenced at (10, 0) with NAME 樱花, over a line drawn before it
    and under a fill drawn after it."""
    block = doc.blocks.new("T")
    block.add_circle((0, 0), 2)
    block.add_attdef("NAME", (0, -3), "?", dxfattribs={"height": 1})
    block.add_text("标", dxfattribs={"height": 1, "insert": (-1, -1)})
    fill = block.add_hatch(color=3)
    fill.paths.add_polyline_path([(-1.5, -1.5), (1.5, -1.5), (1.5, 1.5), (-1.5, 1.5)])
    block.set_redraw_order({fill.dxf.handle: "1"})
    doc.modelspace().add_line((20, 0), (24, 0))
    reference = doc.modelspace().add_blockref("T", (10, 0))
    reference.add_attrib("NAME", "樱花", (9, -3), dxfattribs={"height": 1.5, "rotation": 10, "color": 1})
    over = doc.modelspace().add_hatch(color=5)
    over.paths.add_polyline_path([(9, 1), (11, 1), (11, 3), (9, 3)])


session.run("edit_attributed", ["ADDDELBLOCKREFOBJECT", "12,0", "A", "22,0", ""],
            session.drawing("start_attributed", "m", attributed))
doc = session.saved("edit_attributed")
(reference,) = doc.modelspace().query("INSERT")
# The block draws its fill under its label, and the line added from model space, drawn before the reference, under
# both.
drawn = [e.dxftype() for e in doc.blocks.get(reference.dxf.name) if e.dxftype() in ("HATCH", "TEXT", "LINE")]
expect(drawn == ["LINE", "HATCH", "TEXT"], f"the rebuilt block draws {drawn}")
holds = sorted(e.dxftype() for e in doc.blocks.get(reference.dxf.name))
expect(holds == ["ATTDEF", "CIRCLE", "HATCH", "LINE", "TEXT"], f"the rebuilt block holds {holds}")
(definition,) = doc.blocks.get(reference.dxf.name).query("ATTDEF")
expect(definition.dxf.tag == "NAME", f"the rebuilt block defines {definition.dxf.tag}")
attributes = [(a.dxf.tag, a.dxf.text, tuple(round(c, 9) for c in a.dxf.insert), a.dxf.height, a.dxf.rotation,
               a.dxf.color) for a in reference.attribs]
expect(attributes == [("NAME", "樱花", (9, -3, 0), 1.5, 10, 1)], f"the rebuilt reference's attributes: {attributes}")
# The rebuilt reference stands where the old one stood in the drawing's draw order: under the fill drawn after it.
msp = doc.modelspace()
drawn = [e.dxftype() for e in reorder.ascending(msp, msp.get_redraw_order())]
expect(drawn == ["INSERT", "HATCH"], f"the drawing draws {drawn} after 编辑图块")
texts = [t.dxf.text for layout in (doc.modelspace(), doc.blocks.get(reference.dxf.name)) for t in layout.query("TEXT")]
expect(texts == ["标"], f"an attribute became a text: {texts}")

checkout = Path(__file__).resolve().parents[2]
corpus = next((folder for folder in (checkout.parent / "shared" / "dxf-corpus",
                                     checkout.parent.parent / "shared" / "dxf-corpus") if folder.is_dir()), None)
if corpus is None:
    print(f"the clipped references left out: no shared/dxf-corpus beside {checkout} or beside its folder")
    print("ok")
    sys.exit(0)
clipped = session.folder / "clipped.dxf"
shutil.copyfile(corpus / "mozman__examples_dxf__xclip.dxf", clipped)
before = picture(session.korvelcad, clipped, session.folder)
whole = session.folder / "clipped_part"
session.run("parksave_clipped", ["PARKSAVE", f"@set 242 {whole}", "@click 244", "-10,-20", "60,40"], clipped)
session.saved("parksave_clipped")
part = ezdxf.readfile(f"{whole}.dxf")
expect(not part.audit().has_errors, "the part of the clipped references: audit errors")
filters = [r.get_extension_dict()["ACAD_FILTER"]["SPATIAL"].dxftype() for r in part.modelspace().query("INSERT")
           if r.has_extension_dict]
expect(filters == ["SPATIAL_FILTER"] * 9, f"the part's references filter what they show by {filters}")
differing = picture(session.korvelcad, f"{whole}.dxf", session.folder).differing(before)
expect(differing < 20, f"the part's picture differs from the drawing's in {differing} pixels")
# (what, a point on what the reference shows)
for number, (what, at) in enumerate([("a turned rectangle", "17.27,2.5"), ("a turned polygon", "37,22"),
                                     ("an inverted polygon", "29.2,8"), ("a concave polygon", "36,10")]):
    name = f"edit_clipped_{number}"
    session.run(name, ["ADDDELBLOCKREFOBJECT", at, "D", "25.78,14.83", ""], clipped)
    rebuilt = [r for r in session.saved(name).modelspace().query("INSERT") if r.dxf.name.startswith("*")]
    filters = [r.get_extension_dict()["ACAD_FILTER"]["SPATIAL"].dxftype() for r in rebuilt if r.has_extension_dict]
    expect(filters == ["SPATIAL_FILTER"], f"编辑图块 of the reference clipped by {what}: the new one filters by {filters}")
    differing = picture(session.korvelcad, session.folder / f"{name}.dxf", session.folder).differing(before)
    expect(differing < 20, f"编辑图块 of the reference clipped by {what}: the picture differs in {differing} pixels")
print("ok")
