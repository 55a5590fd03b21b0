"""What the checks of the planting scripts share: a clean audit, plain expectations, the hedge record and groups."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import app_record  # noqa: E402,F401  (the Pellmark record reader the checks import from here)


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def audit_clean(doc):
    auditor = doc.audit()
    expect(not auditor.has_errors, f"audit errors: {[str(e.message) for e in auditor.errors]}")


def hedge_record(entity):
    """(kind, length, width) of a hedge outline, or None."""
    record = app_record(entity, "绿篱")
    if not record or "绿篱类型" not in record:
        return None
    return (record["绿篱类型"], record.get("绿篱长度", ""), record.get("绿篱宽度", ""))


def group_members(doc):
    """The member entities of every group of the drawing."""
    return [list(group) for _, group in doc.groups]
