"""What the checks of the planting scripts share: a clean audit, plain expectations, the hedge record and groups."""
import sys


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def audit_clean(doc):
    auditor = doc.audit()
    expect(not auditor.has_errors, f"audit errors: {[str(e.message) for e in auditor.errors]}")


def app_record(entity, application):
    """The keys and values of a Pellmark record: one {key value...} group per key under the application."""
    if not entity.has_xdata(application):
        return None
    record, key, parts, inside = {}, None, [], False
    for tag in entity.get_xdata(application):
        if tag.code == 1002:
            inside = tag.value == "{"
            if not inside and key is not None:
                record[key] = "".join(parts)
            key, parts = None, []
        elif tag.code == 1000 and inside:
            if key is None:
                key = tag.value
            else:
                parts.append(tag.value)
    return record


def hedge_record(entity):
    """(kind, length, width) of a hedge outline, or None."""
    record = app_record(entity, "绿篱")
    if not record or "绿篱类型" not in record:
        return None
    return (record["绿篱类型"], record.get("绿篱长度", ""), record.get("绿篱宽度", ""))


def group_members(doc):
    """The member entities of every group of the drawing."""
    return [list(group) for _, group in doc.groups]
