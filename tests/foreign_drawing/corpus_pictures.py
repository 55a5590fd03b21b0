"""The picture of every drawing of the shared folder of other programs' drawings (shared/dxf-corpus, beside the
checkout or beside the folder of its worktrees, as `make corpus` finds it) is a document an XML reader takes: each
drawing is opened with korvelcad and drawn (--svg), three at a time, and each picture written is parsed with
Python's XML reader. A run ends with status 0, or with 1 where a drawing is refused with its line (a drawing
damaged beyond reading); a run that ends 0 writes its picture. Where the folder is absent the test says so and is
skipped.

Run as `python3 corpus_pictures.py KORVELCAD SOURCE_FOLDER RUN_FOLDER`."""
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import expect  # noqa: E402

SKIPPED = 77  # the test's SKIP_RETURN_CODE
korvelcad, source, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
corpus = next((folder for folder in (source.parent / "shared" / "dxf-corpus",
                                     source.parent.parent / "shared" / "dxf-corpus") if folder.is_dir()), None)
if corpus is None:
    print(f"skipped: no shared/dxf-corpus beside {source} or beside its folder")
    sys.exit(SKIPPED)
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
drawings = sorted(corpus.glob("*.dxf"))
expect(drawings, f"{corpus} holds drawings")


def draw(drawing):
    """The drawing's run: its exit status, the last of what it said on standard error, its picture."""
    picture = work / (drawing.stem + ".svg")
    registry = work / (drawing.stem + ".registry")
    try:
        done = subprocess.run([korvelcad, str(drawing), "--no-modules", "--registry", str(registry),
                               "--svg", str(picture)], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                              encoding="utf-8", errors="replace", timeout=600)
    except subprocess.TimeoutExpired:
        return None, "did not end within 600 seconds", picture
    return done.returncode, done.stderr.strip()[-500:], picture


with ThreadPoolExecutor(max_workers=3) as pool:
    runs = list(pool.map(draw, drawings))
faults = []
for drawing, (status, said, picture) in zip(drawings, runs):
    if status not in (0, 1):
        faults.append(f"{drawing.name}: korvelcad ended with {status}: {said}")
    elif status == 0 and not picture.exists():
        faults.append(f"{drawing.name}: no picture written")
    elif picture.exists():
        try:
            ElementTree.parse(picture)
        except ElementTree.ParseError as error:
            faults.append(f"{drawing.name}: the picture is not well-formed XML: {error}")
expect(not faults, f"every picture of {len(drawings)} drawings is well-formed XML:\n" + "\n".join(faults))
print(f"{len(drawings)} drawings drawn, every picture well-formed")
