"""A command cancelled in its first dialog, before it changed anything, leaves the drawing unmarked: QUIT then ends
the session without asking to save. The schedules look at the drawing's layers as they open, which opens them for
write; the others only read. A line drawn is a change, and QUIT asks."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402

QUESTION = "是否将改动保存到"
CANCELLED = [
    ("TREESCHEDULE", "树木一览表"),
    ("MTREESCHEDULE", "苗木一览表"),
    ("ROADSCHEDULE", "道路一览表"),
    ("DRAWROAD", "道路绘制对话框"),
    ("DRAWARBORFRUTEX", "绘制乔木"),
]


def plan(doc, k):
    doc.layers.add("树", color=3)
    doc.modelspace().add_circle((10 * k, 10 * k), 3 * k, dxfattribs={"layer": "树"})


session = Session()
drawing = session.drawing("plan", "m", plan)
for command, caption in CANCELLED:
    out = session.run(command.lower(), [command, "@click 2", "QUIT"], drawing)
    expect(caption in out and "-> Cancel" in out, f"{command}: its dialog was not cancelled:\n{out[-1500:]}")
    expect(QUESTION not in out, f"{command} cancelled in its dialog left the drawing marked as changed")
out = session.run("line", ["LINE", "0,0", "10,0", "", "QUIT", "@msgbox no"], drawing)
expect(QUESTION in out, "QUIT after LINE did not ask to save the line")
print("ok")
