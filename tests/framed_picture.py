"""Pictures of drawings framed by a red square from (-FRAME, -FRAME) to (FRAME, FRAME), which korvelcad draws and
rsvg-convert turns into PNG, for the tests that look at their pixels (png_pixels.py): a drawing unit is SCALE pixels of
the picture, which has a margin of MARGIN pixels round the square."""
import subprocess

from korvel_run import expect

FRAME = 20          # the red square's half side
PIXELS = 1024       # the picture's longer side, its margin besides
MARGIN = 16
SCALE = PIXELS / (2 * FRAME)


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
