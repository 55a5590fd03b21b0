"""Checks what the road dialog of cancelled.scr showed as it opened each time, and the refusal of its 绘制."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import fail, printed  # noqa: E402

OPENED = "[dialog 200] 道路绘制对话框"
REFUSED = ("[message box] 道路绘制对话框 (warning): 总宽度 5 小于左右车道与左右人行道宽度之和 4E+08，"
           "请加大总宽度或减小车道、人行道宽度! [ok] -> ok (default)")
WIDTHS = (205, 206, 207, 208, 209)
EXPECTED = [
    ["80", "32", "32", "8", "8"],  # the standard widths of 主干路
    ["80", "32", "32", "8", "8"],  # the cancelled widths were not kept
    ["-5", "1E+08", "1E+08", "-1E+08", "-1E+08"],  # the widths the refused press stored
]


def opening(block):
    """The texts of the width edits as the dialog opened: before the first line typed into it."""
    shown = {}
    for line in block[:next(k for k, line in enumerate(block) if line.startswith("@"))]:
        control, _, text = line.strip().partition(": ")
        if control.isdigit() and int(control) in WIDTHS:
            shown[int(control)] = text
    return [shown.get(c) for c in WIDTHS]


lines = printed(sys.argv[1])
starts = [k for k, line in enumerate(lines) if line == OPENED]
if len(starts) != len(EXPECTED):
    fail(f"the dialog opened {len(starts)} times")
for n, (start, want) in enumerate(zip(starts, EXPECTED), 1):
    got = opening(lines[start + 1:])
    if got != want:
        fail(f"opening {n} showed the widths {got}, expected {want}")
if lines.count(REFUSED) != 1:
    fail(f"the refused 绘制 did not say why: no line {REFUSED!r}")
print("ok")
