"""The groups of a drawing with their members in the order the drawing lists them (ezdxf's groups do not keep
it), for the parking checks."""


def group_members(doc, path):
    """The entities of every group, in order, read from the DXF file at `path` that `doc` was read from."""
    with open(path, encoding="utf-8") as f:
        tags = f.read().splitlines()
    pairs = [(tags[i].strip(), tags[i + 1].strip()) for i in range(0, len(tags) - 1, 2)]
    members, current = [], None
    for code, value in pairs:
        if code == "0":
            current = [] if value == "GROUP" else None
            if current is not None:
                members.append(current)
        elif code == "340" and current is not None:
            current.append(doc.entitydb[value])
    return members
