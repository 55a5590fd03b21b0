"""Checks a GBK drawing (make_gbk.py) after korvelcad opened and saved it:
every Chinese name and text is kept exactly, and the saved file is UTF-8."""
import sys

import ezdxf

with open(sys.argv[1], "rb") as f:
    raw = f.read()
problems = []
try:
    raw.decode("utf-8")
except UnicodeDecodeError as err:
    problems.append(f"the saved file is not UTF-8: {err}")

doc = ezdxf.readfile(sys.argv[1])
if doc.audit().has_errors:
    problems.append("audit reports errors")
msp = doc.modelspace()
if "绿化树" not in doc.layers:
    problems.append(f"layer 绿化树 lost: {[layer.dxf.name for layer in doc.layers]}")
if "乔木图例" not in doc.blocks:
    problems.append(f"block 乔木图例 lost: {[b.name for b in doc.blocks]}")

texts = msp.query("TEXT")
if [t.dxf.text for t in texts] != ["香樟 乔木"]:
    problems.append(f"text changed: {[t.dxf.text for t in texts]}")
elif [t.dxf.layer for t in texts] != ["绿化树"]:
    problems.append(f"text layer changed: {texts[0].dxf.layer}")
elif list(texts[0].get_xdata("植物表")) != [(1000, "胸径12厘米"), (1040, 12.0)]:
    problems.append(f"xdata changed: {list(texts[0].get_xdata('植物表'))}")

mtexts = [m.text for m in msp.query("MTEXT")]
if mtexts != ["种植说明\\P土球直径≥60厘米"]:
    problems.append(f"mtext changed: {mtexts}")

refs = msp.query("INSERT")
if [r.dxf.name for r in refs] != ["乔木图例"]:
    problems.append(f"block reference changed: {[r.dxf.name for r in refs]}")
elif [(a.dxf.tag, a.dxf.text) for a in refs[0].attribs] != [("名称", "银杏")]:
    problems.append(f"attribute changed: {[(a.dxf.tag, a.dxf.text) for a in refs[0].attribs]}")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
