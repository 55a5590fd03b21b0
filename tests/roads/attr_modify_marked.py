"""An attribute edit that changes nothing but an entity's record (its xdata) is a change of the drawing: ROADATTRMODIFY
giving a road centre line another total width leaves an undo step, U takes it back, and QUIT asks to save it, so
that the edit is not lost without a word. Closing the dialog without 修改 changes nothing, and QUIT asks nothing."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from korvel_run import Session, expect  # noqa: E402
from road_records import records  # noqa: E402

QUESTION = "是否将改动保存到"
PICK = ["ROADATTRMODIFY", "@click 302", "50,0"]


def centre_lines(session, name):
    """The drawing's entities, and the records of its road centre lines."""
    doc = session.saved(name)
    found = [(e.dxf.handle, e.dxftype()) for e in doc.modelspace()]
    return found, [records(e, "道路中心线") for e in doc.modelspace() if records(e, "道路中心线")]


session = Session()
drawing = session.drawing("plan", "m")
# A line made a 二级公路 centre line 20 wide.
session.run("road", ["LINE", "0,0", "100,0", ""] + PICK + ["@select 203 公路型", "@select 204 二级公路", "@set 205 20",
                                                            "@click 299", "@click 2"], drawing)
road = session.folder / "road.dxf"
entities, lines = centre_lines(session, "road")
expect(lines == [{"道路等级": "二级公路", "道路总宽度": "20"}], f"the road centre line holds {lines}")

out = session.run("widened", PICK + ["@set 205 30", "@click 299", "@click 2", "QUIT", "@msgbox no"], road)
expect(QUESTION in out, "QUIT after the road's width was changed did not ask to save it")
after, lines = centre_lines(session, "widened")
expect(after == entities and lines == [{"道路等级": "二级公路", "道路总宽度": "30"}],
       f"the edit changed more than the road's record, or not its width: {after} {lines}")

session.run("taken_back", PICK + ["@set 205 30", "@click 299", "@click 2", "U"], road)
expect(centre_lines(session, "taken_back") == (entities, [{"道路等级": "二级公路", "道路总宽度": "20"}]),
       "U did not take back the road's new width")

out = session.run("looked_at", PICK + ["@click 2", "QUIT"], road)
expect(QUESTION not in out, "looking at the road's attributes left the drawing marked as changed")
print("ok")
