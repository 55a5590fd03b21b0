"""Pictures of drawings framed by a red square from (-FRAME, -FRAME) to (FRAME, FRAME), which korvelcad draws and
rsvg-convert turns into PNG, and their pixels, for the tests that look at them: a drawing unit is SCALE pixels of
the picture, which has a margin of MARGIN pixels round the square."""
import struct
import subprocess
import zlib

from korvel_run import expect

FRAME = 20          # the red square's half side
PIXELS = 1024       # the picture's longer side, its margin besides
MARGIN = 16
SCALE = PIXELS / (2 * FRAME)
RED, GREEN, BLUE = 0, 1, 2


def pairs(*groups):
    return "".join(f"{code}\n{value}\n" for code, value in zip(groups[::2], groups[1::2]))


def line(x0, y0, x1, y1, *more):
    return pairs(0, "LINE", 8, "0", *more, 10, x0, 20, y0, 30, 0, 11, x1, 21, y1, 31, 0)


FRAME_LINES = "".join(line(*ends, 62, 1) for ends in [(-FRAME, -FRAME, FRAME, -FRAME), (FRAME, -FRAME, FRAME, FRAME),
                                                      (FRAME, FRAME, -FRAME, FRAME), (-FRAME, FRAME, -FRAME, -FRAME)])


def framed_png(korvelcad, folder, text, what, script=None):
    """The PNG of the picture korvelcad draws of the drawing `text` (which holds FRAME_LINES), made in `folder`;
    with a script, the picture of what the script leaves, the drawing saved as out.dxf beside it."""
    folder.mkdir()
    (folder / "in.dxf").write_text(text, encoding="utf-8")
    run = []
    if script:
        (folder / "run.scr").write_text(script, encoding="utf-8")
        run = ["--script", str(folder / "run.scr"), "--save", str(folder / "out.dxf")]
    done = subprocess.run([korvelcad, str(folder / "in.dxf"), "--no-modules", "--registry", str(folder / "registry"),
                           *run, "--svg", str(folder / "out.svg")], stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, encoding="utf-8", errors="replace", timeout=600)
    expect(done.returncode == 0, f"{what}: korvelcad ended with {done.returncode}: {done.stdout[-2000:]}")
    shown = subprocess.run(["rsvg-convert", str(folder / "out.svg"), "-o", str(folder / "out.png")],
                           capture_output=True, text=True, timeout=600)
    expect(shown.returncode == 0, f"{what}: rsvg-convert: {shown.stderr}")
    return folder / "out.png"


def channel(path, index):
    """The PNG's width, height and the channel `index` (RED, GREEN or BLUE), row by row (its filters undone for that
    channel only: each channel of a pixel is filtered on its own)."""
    data = path.read_bytes()
    expect(data.startswith(b"\x89PNG\r\n\x1a\n"), f"{path.name} is a PNG")
    at, packed, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        if kind == b"IHDR":
            header = struct.unpack_from(">IIBB", data, at + 8)
        elif kind == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour = header
    expect(depth == 8 and colour in (2, 6), f"{path.name} holds 8-bit RGB or RGBA pixels")
    channels = 3 if colour == 2 else 4
    raw, stride, rows, above = zlib.decompress(packed), channels * width + 1, [], bytes(width)
    for row in range(height):
        kind, filtered = raw[row * stride], raw[row * stride + 1 + index:(row + 1) * stride:channels]
        values = bytearray(filtered)
        for i in range(width):
            a, b = values[i - 1] if i else 0, above[i]
            if kind == 1:
                values[i] = (values[i] + a) & 255
            elif kind == 2:
                values[i] = (values[i] + b) & 255
            elif kind == 3:
                values[i] = (values[i] + (a + b) // 2) & 255
            elif kind == 4:
                c = above[i - 1] if i else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                values[i] = (values[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(values)
        above = values
    return width, height, rows
