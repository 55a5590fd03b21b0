"""A command cancelled in its drag, in a drawing where it has run before, leaves the drawing unmarked: the entity it
dragged is made and erased again, and nothing else of the drawing changes, so QUIT ends the session without asking
to save, whichever module the command is of. A path drawn to its end is a change, and QUIT asks."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402

QUESTION = "是否将改动保存到"
UNWIND = ["*cancel*"] * 3
# The command and the inputs up to its drag, which Esc then cancels.
CANCELLED = [
    ("DRAWLINEROAD", ["@set 304 1.5", "@click 1", "0,-2", "drag 5,-2"]),
    ("DRAWTRAVELPORCH", ["@click 1", "0,-8", "drag 6,-8"]),
    ("SINGLEARCHINSERT", ["@click 233", "@click 1", "drag 30,5"]),
]


def plan(doc, k):
    doc.modelspace().add_lwpolyline([(0, 0), (20 * k, 0), (20 * k, 10 * k), (0, 10 * k)], close=True)


def entities(session, name):
    return [(e.dxf.handle, e.dxftype()) for e in session.saved(name).modelspace()]


session = Session()
drawing = session.drawing("plan", "m", plan)
for command, inputs in CANCELLED:
    # The first run sets up what the command keeps in a drawing (its layers), as a user's earlier work has.
    name = command.lower()
    session.run(name + "_before", [command] + inputs + UNWIND, drawing)
    before = session.folder / f"{name}_before.dxf"
    out = session.run(name, [command] + inputs + UNWIND + ["QUIT"], before)
    expect(out.count("命令: *取消*") < len(UNWIND), f"{command} ended before its drag was cancelled:\n{out[-1500:]}")
    expect(QUESTION not in out, f"{command} cancelled in its drag left the drawing marked as changed")
    expect(entities(session, name) == entities(session, name + "_before"), f"{command} cancelled changed the drawing")
out = session.run("drawn", ["DRAWLINEROAD", "@set 304 1.5", "@click 1", "0,-2", "20,-2", "", "QUIT", "@msgbox no"],
                  drawing)
expect(QUESTION in out, "QUIT after a path drawn did not ask to save it")
print("ok")
