# The block made from the drawing: its drawing and slide in the library, its
# row in the catalogue, and its reference in the drawing beside the entities
# it was made from.
import os
import sqlite3
import sys

import ezdxf

run = sys.argv[1]
library = os.path.join(run, "install", "图库")
made = ezdxf.readfile(os.path.join(library, "亭.dxf"))
assert sorted(e.dxftype() for e in made.modelspace()) == ["CIRCLE", "LINE"]
assert os.path.getsize(os.path.join(library, "亭.SLD")) > 0
db = sqlite3.connect(os.path.join(run, "install", "Database", "平面.db"))
assert db.execute("SELECT 名称, Dwg文件, Sld文件 FROM DwgSld WHERE 类型='平面树1' AND 名称='亭'").fetchall() == [
    ("亭", "亭.DWG", "亭.SLD")]
doc = ezdxf.readfile(os.path.join(run, "out.dxf"))
refs = [e for e in doc.modelspace() if e.dxftype() == "INSERT"]
assert [r.dxf.name for r in refs] == ["亭"] and abs(refs[0].dxf.insert.x - 3000) < 1e-6
assert len(doc.modelspace().query("CIRCLE")) == 1
print("ok")
