"""Blocks that each insert the one below twice, 40 deep: B40 shows 2^40 copies of B0's line from (0, 0) to (1, 1),
side by side from x = 0 to x = 41 (blocks-doubling-40-deep.dxf), and the same blocks with one reference inside B18
naming a block the file does not hold (as the fuzzer found it); both are the DXF reader's regression inputs
(host/dxf/tests/fuzz_crashes). And blocks that each insert the one below twice, 10,000 deep, over an empty B0
(written here): what shows nothing shows nothing however many copies of it nest, which a walk through them took
a tenth of a second per reference to find out, over half an hour for the whole drawing. Each run opens one with
korvelcad, works on it as a user would and saves it, within a timeout that only a walk through the copies reaches
(each run takes a second or so, under the sanitizers too):
- the drawing whose reference names no block opens and saves, its blocks as they were read, the missing one given
  as an empty block; its reference is then picked as the other is;
- the drawing over the empty block opens and saves, and a window round where its copies stand takes nothing;
- a pick on the reference's line (ERASE at 0.5,0.5) erases it;
- a window erases it when it holds the reference's 41 units, not when it stops half a unit short of them;
- after ZOOM E the view fits those 41 units: the pick box's half side is then about 0.08, so that a pick 0.5 above
  the line takes nothing (and opens a window, closed at once), and one 0.05 above it erases the reference.

Run as `python3 doubling_blocks.py KORVELCAD RUN_FOLDER`."""
import re
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import expect  # noqa: E402

korvelcad, work = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
KEPT = Path(__file__).resolve().parents[2] / "host" / "dxf" / "tests" / "fuzz_crashes"
DOUBLING = KEPT / "blocks-doubling-40-deep.dxf"
MISSING = KEPT / "blocks-doubling-40-deep-one-missing-block.dxf"
# Seconds a run may take: far more than the sanitized build needs for the slowest of them.
TIMEOUT = 600
PICK = ["ERASE", "0.5,0.5", ""]
EMPTY_LEVELS = 10000
EMPTY = work / "blocks-doubling-over-an-empty-block.dxf"
nest = ["0\nSECTION\n2\nBLOCKS\n"]
for level in range(EMPTY_LEVELS + 1):
    nest.append(f"0\nBLOCK\n8\n0\n2\nB{level}\n70\n0\n10\n0\n20\n0\n30\n0\n3\nB{level}\n")
    if level:
        nest += [f"0\nINSERT\n8\n0\n2\nB{level - 1}\n10\n{x}\n20\n0\n30\n0\n" for x in (0, 1)]
    nest.append("0\nENDBLK\n8\n0\n")
nest.append(f"0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB{EMPTY_LEVELS}\n10\n0\n20\n0\n30\n0\n"
            "0\nENDSEC\n0\nEOF\n")
EMPTY.write_text("".join(nest), encoding="utf-8")

# name, the drawing, its reference's block, the script, what each selection found in turn, whether the reference
# is left in model space
CASES = [
    ("missing_block_opened", MISSING, "B40", [], [], True),
    ("missing_block_picked", MISSING, "B40", PICK, [1], False),
    ("picked", DOUBLING, "B40", PICK, [1], False),
    ("windowed", DOUBLING, "B40", ["ERASE", "W", "-1,-1", "40.5,2", "W", "-1,-1", "41.5,2", ""], [0, 1], False),
    ("zoomed", DOUBLING, "B40", ["ZOOM", "E", "ERASE", "0.5,1.5", "0.5,1.5", "0.5,1.05", ""], [0, 1], False),
    ("empty_windowed", EMPTY, f"B{EMPTY_LEVELS}", ["ERASE", "W", "-1,-1", f"{EMPTY_LEVELS + 2},2", ""], [0], True),
]


def blocks_of(doc):
    """Each block's references, as the names of the blocks they show."""
    return {b.name: [e.dxf.name for e in b.query("INSERT")] for b in doc.blocks if re.fullmatch(r"B\d+X?", b.name)}


for name, opened, top, script, found, kept in CASES:
    folder = work / name
    folder.mkdir()
    (folder / "run.scr").write_text("".join(f"{line}\n" for line in script), encoding="utf-8")
    try:
        done = subprocess.run([korvelcad, str(opened), "--no-modules", "--registry", str(folder / "registry"),
                               "--script", str(folder / "run.scr"), "--save", str(folder / "out.dxf")],
                              capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        expect(False, f"{name}: still walking the copies after {TIMEOUT} s")
    expect(done.returncode == 0, f"{name}: korvelcad ended with {done.returncode}: {done.stderr.strip()[-2000:]}")
    selected = [int(n) for n in re.findall(r"找到 (\d+) 个", done.stdout)]
    expect(selected == found, f"{name}: the selections found {selected}, not {found}:\n{done.stdout[-2000:]}")
    saved = ezdxf.readfile(folder / "out.dxf")
    references = [e.dxf.name for e in saved.modelspace().query("INSERT")]
    expect(references == ([top] if kept else []), f"{name}: model space holds references to {references}")
    expected = blocks_of(ezdxf.readfile(opened))
    if opened == MISSING:
        expected["B17X"] = []
    expect(blocks_of(saved) == expected, f"{name}: the blocks saved are not those read")
    # ezdxf's audit looks for loops of blocks by recursion, a call a level, along every path from every block: not
    # through 10,000 levels.
    if opened != EMPTY:
        expect(not saved.audit().has_errors, f"{name}: the saved drawing has audit errors")
