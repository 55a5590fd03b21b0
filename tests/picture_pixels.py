"""A drawing's picture as a user sees it: korvelcad draws it (--svg), rsvg-convert turns the SVG into a PNG, and the
PNG's pixels are read here (8-bit RGB or RGBA, as rsvg-convert writes them), with no library beyond Python's own."""
import struct
import subprocess
import zlib
from pathlib import Path


class Pixels:
    """A PNG's pixels: `rows[j]` holds row j from the top, `channels` values a pixel (red, green, blue[, alpha])."""

    def __init__(self, path):
        data = Path(path).read_bytes()
        if not data.startswith(b"\x89PNG\r\n\x1a\n"):
            raise ValueError(f"{path} is no PNG")
        at, packed, header = 8, b"", None
        while at < len(data):
            length, kind = struct.unpack_from(">I4s", data, at)
            if kind == b"IHDR":
                header = struct.unpack_from(">IIBB", data, at + 8)
            elif kind == b"IDAT":
                packed += data[at + 8:at + 8 + length]
            at += 12 + length
        self.width, self.height, depth, colour = header
        if depth != 8 or colour not in (2, 6):
            raise ValueError(f"{path} holds no 8-bit RGB or RGBA pixels")
        self.channels = 3 if colour == 2 else 4
        raw, stride, step = zlib.decompress(packed), self.channels * self.width, self.channels
        self.rows, above = [], bytearray(stride)
        for j in range(self.height):
            start = j * (stride + 1)
            kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            for i in range(stride):
                a = row[i - step] if i >= step else 0
                b = above[i]
                if kind == 1:
                    row[i] = (row[i] + a) & 255
                elif kind == 2:
                    row[i] = (row[i] + b) & 255
                elif kind == 3:
                    row[i] = (row[i] + (a + b) // 2) & 255
                elif kind == 4:
                    c = above[i - step] if i >= step else 0
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            self.rows.append(row)
            above = row

    def colour(self, i, j):
        """The red, green and blue of pixel i of row j."""
        at = i * self.channels
        return tuple(self.rows[j][at:at + 3])

    def count(self, wanted):
        """How many pixels' (red, green, blue) `wanted` takes."""
        return sum(1 for j in range(self.height) for i in range(self.width) if wanted(self.colour(i, j)))

    def differing(self, other, by=40):
        """How many pixels differ from the other picture's (of the same size) by more than `by` in a colour."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        return sum(1 for j in range(self.height) for i in range(self.width)
                   if max(abs(x - y) for x, y in zip(self.colour(i, j), other.colour(i, j))) > by)


def picture(korvelcad, drawing, folder):
    """The picture korvelcad draws of the drawing (without modules), written beside it in the folder as NAME.svg
    and NAME.png; raises what went wrong where korvelcad or rsvg-convert fails."""
    folder = Path(folder)
    svg, png = folder / (Path(drawing).stem + ".svg"), folder / (Path(drawing).stem + ".png")
    drawn = subprocess.run([korvelcad, str(drawing), "--no-modules", "--registry", str(folder / "picture.registry"),
                            "--svg", str(svg)], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           encoding="utf-8", errors="replace", timeout=600)
    if drawn.returncode != 0:
        raise RuntimeError(f"korvelcad ended with {drawn.returncode} drawing {drawing}: {drawn.stderr.strip()}")
    shown = subprocess.run(["rsvg-convert", str(svg), "-o", str(png)], capture_output=True, text=True, timeout=600)
    if shown.returncode != 0:
        raise RuntimeError(f"rsvg-convert {svg}: {shown.stderr.strip()}")
    return Pixels(png)
