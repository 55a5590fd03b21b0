# The handed-over drawing became the current one (its tree symbol is what was
# saved) and the registry value is empty again.
import sys

import ezdxf

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert len(doc.modelspace().query("CIRCLE")) == 1 and len(doc.modelspace().query("LWPOLYLINE")) == 8
registry = open(run + "/registry", encoding="utf-8").read()
assert 'value "vendrixPath" sz ""' in registry, registry
print("ok")
