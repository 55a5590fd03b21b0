"""What a cancelled command must leave as it found it, read from outside: the saved drawing object by object (its
DXF tags, handles included), the registry file and the install folder (catalogues by their content, every other
file by its size and time).

Differences are told as lines of text; an empty list means the two states are the same. New symbol-table records
(a layer, a text style, a linetype, an application name or a block definition that a command set up before its
first prompt) are told apart as additions, since the drawing's own content is unchanged by them."""
import sqlite3
from pathlib import Path

# Records that may be added: symbol-table records and the definitions of named blocks.
TABLE_RECORDS = {"LAYER", "STYLE", "LTYPE", "APPID", "BLOCK_RECORD", "DIMSTYLE", "UCS", "VIEW", "VPORT"}


def _pairs(path):
    lines = Path(path).read_text(encoding="utf-8", errors="replace").split("\n")
    return [(lines[i].strip(), lines[i + 1].rstrip("\r")) for i in range(0, len(lines) - 1, 2)]


def read_drawing(path):
    """The drawing as {"header": {variable: tags}, "objects": {handle: (section, type, tags, block)}, "order":
    {owner: [handles]}}: every object that has a handle, with all its tags and, in the BLOCKS section, the name of
    the block it belongs to; "order" lists the entities of each block (and of the ENTITIES section) in the file's
    order."""
    pairs = _pairs(path)
    header, objects, order = {}, {}, {}
    section, variable, record, block = None, None, None, "ENTITIES"

    def close(record):
        if not record:
            return
        kind, tags = record
        handle = next((v for c, v in tags if c in ("5", "105")), None)
        if handle is None:
            return
        objects[handle] = (section, kind, tuple(tags), block if section == "BLOCKS" else "")
        if section in ("ENTITIES", "BLOCKS") and kind not in ("BLOCK", "ENDBLK"):
            order.setdefault(block, []).append(handle)

    for i, (code, value) in enumerate(pairs):
        if code == "0":
            close(record)
            record = None
            if value == "SECTION":
                section = pairs[i + 1][1] if i + 1 < len(pairs) else None
                block = "ENTITIES"
                continue
            if value in ("ENDSEC", "EOF"):
                continue
            if section == "BLOCKS" and value == "BLOCK":
                block = next((v for c, v in pairs[i + 1:i + 40] if c == "2"), "?")
            record = (value, [])
            continue
        if section == "HEADER":
            if code == "9":
                variable = value
                header[variable] = []
            elif variable:
                header[variable].append((code, value))
            continue
        if record is not None:
            record[1].append((code, value))
    close(record)
    return {"header": header, "objects": objects, "order": order}


def compare_drawings(before, after):
    """(differences, additions) between two drawings read by read_drawing."""
    differences, additions = [], []
    for variable, tags in before["header"].items():
        if variable != "$HANDSEED" and after["header"].get(variable) != tags:
            differences.append(f"header {variable}: {tags} -> {after['header'].get(variable)}")
    for handle, (section, kind, tags, block) in before["objects"].items():
        now = after["objects"].get(handle)
        if now is None:
            differences.append(f"{kind} {handle} ({section}) is gone")
        elif now[2] != tags and not (kind == "TABLE" and section == "TABLES"):
            lost = [f"{c}:{v}" for c, v in tags if (c, v) not in now[2]][:8]
            gained = [f"{c}:{v}" for c, v in now[2] if (c, v) not in tags][:8]
            differences.append(f"{kind} {handle} ({section}) changed: {lost} -> {gained}")
    new_blocks = {block for handle, (section, kind, tags, block) in after["objects"].items()
                  if section == "BLOCKS" and kind == "BLOCK" and handle not in before["objects"]}
    for handle, (section, kind, tags, block) in after["objects"].items():
        if handle in before["objects"]:
            continue
        name = next((v for c, v in tags if c == "2"), "")
        if section == "TABLES" and kind in TABLE_RECORDS and not name.startswith("*"):
            additions.append(f"{kind} {name}")
        elif section == "BLOCKS" and block in new_blocks and not block.startswith("*"):
            if kind == "BLOCK":
                additions.append(f"block {block}")
        else:
            differences.append(f"new {kind} {handle} ({section} {block}) {name}".rstrip())
    for owner, handles in before["order"].items():
        now = [h for h in after["order"].get(owner, []) if h in before["objects"]]
        if now != [h for h in handles if h in after["objects"]]:
            differences.append(f"the order of the entities of {owner} changed")
    return differences, additions


def read_registry(path):
    """The registry file's lines, as a set (the writer's order is no part of the state)."""
    return set(Path(path).read_text(encoding="utf-8").splitlines())


def compare_registries(before, after):
    return [f"registry lost: {line}" for line in sorted(before - after)] + \
           [f"registry gained: {line}" for line in sorted(after - before)]


def read_install(folder):
    """Every file of the install folder: a catalogue (.db) by its rows, any other file by its size and time."""
    state = {}
    for path in sorted(Path(folder).rglob("*")):
        if not path.is_file():
            continue
        name = str(path.relative_to(folder))
        if path.suffix.lower() == ".db":
            connection = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
            try:
                state[name] = "\n".join(connection.iterdump())
            finally:
                connection.close()
        else:
            stat = path.stat()
            state[name] = (stat.st_size, stat.st_mtime_ns)
    return state


def compare_installs(before, after):
    differences = [f"install folder: {name} is gone" for name in before if name not in after]
    differences += [f"install folder: {name} is new" for name in after if name not in before]
    differences += [f"install folder: {name} changed" for name in before if name in after and before[name] != after[name]]
    return differences
