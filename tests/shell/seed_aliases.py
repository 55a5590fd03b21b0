# Puts the desktop host's own alias lines into the fresh install folder's Arx\acad.pgp (GBK, CR LF), as an install
# that already has an alias file holds them, so that the check can see they stay as they are.
import os
import sys

HOST_LINES = ";  标准别名\r\nL,        *LINE\r\nC,        *CIRCLE\r\n"

folder = os.path.join(sys.argv[1], "install", "Arx")
os.makedirs(folder, exist_ok=True)
with open(os.path.join(folder, "acad.pgp"), "wb") as f:
    f.write(HOST_LINES.encode("gbk"))
