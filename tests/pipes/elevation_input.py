"""INPUTPIPEELE keeps the default it shows when a value prompt is cancelled or answered with Enter, in each of its
three ways. The pipe: a sewer from (0, 0) to (40, 0), its start at 1.2 and its end at 0.8. 单点标高 at the start
and 逐段标高 at both ends write back what they showed; 等标高 writes the default it shows, the start's 1.2, to both
ends."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, app_record, expect  # noqa: E402

PIPE = ["LINE", "0,0", "40,0", "", "DRAWPIPELINE", "@click 331", "20,0", "@set 319 1.2", "@set 322 0.8", "@click 1"]

# Mode, the inputs after the mode, the prompts they answer (in order), and the elevations of start and end after.
ROWS = [
    ("1", ["0,0", "*cancel*", "*cancel*"], ["请拾取一个点:", "请输入一个标高值<1.2>:*取消*", "请拾取一个点:*取消*"],
     ["1.2", "0.8"]),
    ("1", ["40,0", "", "*cancel*"], ["请输入一个标高值<0.8>:\n"], ["1.2", "0.8"]),
    ("2", ["20,0", "*cancel*", "*cancel*", "*cancel*"],
     ["请输入起点标高<1.2>:*取消*", "请输入终点标高<0.8>:*取消*", "选择对象:*取消*"], ["1.2", "0.8"]),
    ("2", ["20,0", "", "", "*cancel*"], ["请输入起点标高<1.2>:\n", "请输入终点标高<0.8>:\n"], ["1.2", "0.8"]),
    ("3", ["20,0", "", "*cancel*"], ["请输入一个标高值<1.2>:*取消*"], ["1.2", "1.2"]),
]

session = Session()
session.run("pipe", PIPE)
for i, (mode, inputs, prompts, elevations) in enumerate(ROWS):
    out = session.run(f"row{i}", ["INPUTPIPEELE", mode] + inputs, session.folder / "pipe.dxf")
    at = out.index("选择[单点标高<1>/逐段标高<2>/等标高<3>]")
    for prompt in prompts:
        at = out.find(prompt, at)
        expect(at >= 0, f"row {i}: no {prompt!r} in\n{out}")
    pipes = [e for e in session.saved(f"row{i}").modelspace() if e.dxftype() == "POLYLINE"]
    expect(len(pipes) == 1, f"row {i}: {len(pipes)} pipes")
    got = [app_record(v, "管线顶点").get("顶点标高") for v in pipes[0].vertices]
    expect(got == elevations, f"row {i}: elevations {got}, not {elevations}")
print("ok")
