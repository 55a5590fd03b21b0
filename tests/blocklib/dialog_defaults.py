"""The block library's category dialog as it first opens on a fresh install, in a metre and in a millimetre
drawing: the first root catalogue (平面), its first level-1 category and the first level-2 category of that (the
shipped catalogues' 园林绿化 and, sorted, 场地小品)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

ROWS = [
    ("DEFINEVENDRIX", [], "自定义...", {1017: "平面", 1019: "园林绿化", 1021: "场地小品"}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
