# Each command that reads a catalogue, run on a copy of it that is damaged in one of two ways: its header
# overwritten (no catalogue at all) or the file cut to half its length (a copy or download broken off). The command
# says that the catalogue cannot be read, naming the file; it does not claim the file is missing; and the drawing
# (one line) is saved as it was.
#   CREATEPOLT: the class picker of the creation dialog (plot classes 地块类别.db) closes after the message.
#   INSERTPMTREE: the block library browser preset to 平面 (平面.db) shows no categories.
#   PLOMSHORTCUT: the alias editor (命令行.db) closes.
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402

session = Session()
database = session.install / "Database"

COMMANDS = [
    ("地块类别.db", ["CREATEPOLT", "@click 216", "@click 2"], "[dialog 201] 请选择地块类别 -> Cancel"),
    ("平面.db", ["INSERTPMTREE", "@click 2"], "平面树1:"),
    ("命令行.db", ["PLOMSHORTCUT"], "热键自定义:"),
]


def header_overwritten(data):
    return b"\0" * 100 + data[100:]


def cut_to_half(data):
    return data[: len(data) // 2]


start = session.drawing("start", "m", lambda doc, k: doc.modelspace().add_line((0, 0), (10 * k, 0)))
for file_name, script, shown in COMMANDS:
    path = database / file_name
    whole = path.read_bytes()
    for damage in (header_overwritten, cut_to_half):
        name = f"{path.stem}_{damage.__name__}"
        path.write_bytes(damage(whole))
        out = session.run(name, script, start)
        expect(f"数据库文件{path}已损坏，无法读取!" in out, f"{name}: the damage is not said:\n{out[-1500:]}")
        expect(shown in out, f"{name}: {shown!r} not shown:\n{out[-1500:]}")
        expect("找不到" not in out, f"{name}: a damaged file is said to be missing:\n{out[-1500:]}")
        entities = [e.dxftype() for e in session.saved(name).modelspace()]
        expect(entities == ["LINE"], f"{name}: the drawing holds {entities}")
    path.write_bytes(whole)
print("ok")
