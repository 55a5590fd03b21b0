"""What the table-driven end-to-end tests share: korvelcad run as a user runs it, in an install folder and a
registry of the test's own, on start drawings in metres or millimetres, with the script each case writes; what
it printed and the drawing it saved are read back from outside.

A table test is run as `python3 TEST.py KORVELCAD INSTALL_IMAGE RUN_FOLDER` (see korvel_table_test in
korvelcad_test.cmake)."""
import atexit
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf

# Drawing units: the unit flag of the drawing-scale record and the factor from metres to drawing units.
UNITS = {"m": (0, 1.0), "mm": (1, 1000.0)}


FAILED = []


def fail(what):
    FAILED.append(what)
    print(f"FAILED: {what}")
    sys.exit(1)


def expect(condition, what):
    if not condition:
        fail(what)


def near(a, b, tol=1e-6):
    return abs(a - b) <= tol * max(1.0, abs(b))


def points_near(got, want, tol=1e-6):
    """Two point lists equal within the tolerance, coordinate by coordinate (x and y)."""
    return len(got) == len(want) and all(near(p[0], q[0], tol) and near(p[1], q[1], tol) for p, q in zip(got, want))


def facing_down(msp, points, close=False, elevation=0):
    """A lightweight polyline through the world points (x, y, bulge as its arc turns seen from above), written as
    other programs write a mirrored outline: facing down (extrusion 0, 0, -1), its own x axis the world's -x, so
    that x and the bulges it holds are turned over."""
    return msp.add_lwpolyline([(-x, y, -b) for x, y, b in points], format="xyb", close=close,
                              dxfattribs={"extrusion": (0, 0, -1), "elevation": elevation})


def world_xyb(polyline):
    """The vertices of a lightweight polyline in the world, rounded to 6 places, each with its bulge as its arc
    turns seen from above (see facing_down)."""
    turn = -1 if polyline.dxf.extrusion[2] < 0 else 1
    bulges = [b for *_, b in polyline.get_points("xyb")]
    return [(round(p.x, 6), round(p.y, 6), round(turn * b, 6) + 0.0) for p, b in zip(polyline.vertices_in_wcs(), bulges)]


def rectangle(x, y, width, height, k=1.0):
    """The corners of a rectangle given in metres, in drawing units of k a metre, anticlockwise from (x, y)."""
    return [(x * k, y * k), ((x + width) * k, y * k), ((x + width) * k, (y + height) * k), (x * k, (y + height) * k)]


def app_record(entity, application):
    """The keys and values of a Pellmark record ({key value} groups under the application), or {}."""
    if not entity.has_xdata(application):
        return {}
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


# Runs a program as root without its capabilities when the test runs as root (root reads and writes anywhere): the
# permissions of files then hold as for their owner, while folders only root may enter stay reachable.
AS_OWNER = ["setpriv", "--inh-caps=-all", "--bounding-set=-all"] if os.geteuid() == 0 else []


def own_file_system(folder, size, then="true"):
    """A prefix that runs a program in a mount namespace of its own, where `folder` is a tmpfs of `size` (a file
    system of its own, as another disk is) on which the shell commands `then` ran first ("$1" names the folder); None
    where the system lets no user mount one here."""
    prefix = ["unshare", "-rm", "sh", "-c", f'mount -t tmpfs -o size={size} tmpfs "$1" && {then} && shift && exec "$@"',
              "sh", str(folder)]
    return prefix if subprocess.run(prefix + ["true"], capture_output=True).returncode == 0 else None


class Session:
    """One test's install folder (a copy of the install image) and registry, and the korvelcad runs made in it."""

    def __init__(self, argv=None):
        argv = argv or sys.argv
        if len(argv) < 4:
            fail("usage: TEST.py KORVELCAD INSTALL_IMAGE RUN_FOLDER")
        self.korvelcad, self.image, self.folder = argv[1], Path(argv[2]), Path(argv[3])
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        self.install = self.folder / "install"
        # What an earlier session (make demo) exported into the image is no part of a fresh folder. The modules
        # are linked, not copied (as tests/image_copy.cmake does): a run only loads them.
        shutil.copytree(self.image, self.install, ignore=shutil.ignore_patterns("导出文件", "*.arx"))
        for module in self.image.glob("*.arx"):
            (self.install / module.name).symlink_to(module.resolve())
        self.registry = self.folder / "registry"
        self.fresh_registry()
        # A test that passes leaves its drawings and what korvelcad printed, not its copy of the install image.
        atexit.register(lambda: FAILED or shutil.rmtree(self.install, ignore_errors=True))

    def fresh_registry(self):
        """A registry as the installer leaves it: only the product's installPath, so every dialog opens with its
        defaults."""
        self.registry.write_text('KORVEL-REGISTRY 1\nkey "HKEY_LOCAL_MACHINE" "SOFTWARE" "Brenmoor" "KORVEL" "V6"\n'
                                 f'value "installPath" sz "{self.install}/"\n', encoding="utf-8")

    def drawing(self, name, unit, build=None, scale_record=True):
        """Writes the start drawing NAME.dxf in metres ("m") or millimetres ("mm"): the drawing-scale record
        "系统初始化"/"比例字高" (scale 1000, text height 5, the unit flag), and what build(doc, k) adds, k being the
        drawing units of a metre."""
        flag, k = UNITS[unit]
        doc = ezdxf.new("R2013")
        if scale_record:
            doc.rootdict.add_new_dict("系统初始化").add_xrecord("比例字高").reset([(70, 1000), (40, 5.0), (70, flag)])
        if build:
            build(doc, k)
        path = self.folder / f"{name}.dxf"
        doc.saveas(path)
        return path

    def launch(self, name, script, drawing=None, timeout=None, prefix=()):
        """Runs the script (a list of input lines or a text) on the drawing (or a new one), saving the drawing as
        NAME.dxf and what korvelcad printed as NAME.out in the run folder; returns the finished process. A run that
        has not ended after timeout seconds (when given) is stopped and fails the test. `prefix` runs korvelcad
        through another program (AS_OWNER)."""
        text = script if isinstance(script, str) else "\n".join(script) + "\n"
        path = self.folder / f"{name}.scr"
        path.write_text(text, encoding="utf-8")
        args = list(prefix) + [self.korvelcad] + ([str(drawing)] if drawing else []) + [
            "--script", str(path), "--install", str(self.install), "--registry", str(self.registry),
            "--save", str(self.folder / f"{name}.dxf")]
        try:
            done = subprocess.run(args, capture_output=True, text=True, encoding="utf-8", errors="replace",
                                  timeout=timeout)
        except subprocess.TimeoutExpired as stopped:
            # What it printed until then says where it hung.
            printed = stopped.stdout.decode("utf-8", "replace") if isinstance(stopped.stdout, bytes) else stopped.stdout
            (self.folder / f"{name}.out").write_text(printed or "", encoding="utf-8")
            fail(f"korvelcad did not end within {timeout} s on {name}:\n{(printed or '')[-2000:]}")
        (self.folder / f"{name}.out").write_text(done.stdout, encoding="utf-8")
        return done

    def run(self, name, script, drawing=None, timeout=None, prefix=()):
        """As launch, for a script that must run to its end with nothing refused; returns what korvelcad printed
        (read the drawing with `saved`)."""
        done = self.launch(name, script, drawing, timeout, prefix)
        if done.returncode != 0:
            fail(f"korvelcad ended with {done.returncode} on {name}: {done.stderr.strip()}\n{done.stdout[-3000:]}")
        for word in ("rejected", "未知命令"):
            expect(word not in done.stdout, f"{name}: korvelcad printed {word!r}:\n{done.stdout[-3000:]}")
        return done.stdout

    def saved(self, name):
        """The drawing the run NAME saved, read with ezdxf; it holds no empty group and its audit is clean."""
        doc = ezdxf.readfile(self.folder / f"{name}.dxf")
        empty = [group_name for group_name, group in doc.groups if not len(group)]
        expect(not empty, f"{name}: empty groups left behind: {empty}")
        auditor = doc.audit()
        expect(not auditor.has_errors, f"{name}: audit errors {[str(e.message) for e in auditor.errors]}")
        return doc


def number(value, k=1.0):
    """A value in metres typed in drawing units: "%g" of value x k."""
    return f"{value * k:g}"


def dialog_fields(out, caption, occurrence=0):
    """The fields ("ID: text") a dialog printed when it opened, the occurrence-th time it opened (0 the first)."""
    marker = "] " + caption + "\n"
    start = -1
    for _ in range(occurrence + 1):
        start = out.find(marker, start + 1)
        expect(start >= 0, f"the dialog {caption!r} did not open {occurrence + 1} time(s)")
    shown = {}
    for line in out[start + len(marker):].split("\n"):
        if re.match(r"  -?\d+ items: ", line):
            continue
        field = re.match(r"  (-?\d+):(?: (.*))?$", line)
        if not field:
            break
        if field.group(1) not in ("65535", "-1"):
            shown.setdefault(int(field.group(1)), field.group(2) or "")
    return shown


def check_dialog_defaults(session, rows, build=None):
    """Checks each dialog's fields as it first opens on a fresh install, in a metre and in a millimetre drawing.

    rows: (command, inputs that open the dialog, caption, {control id: text, or (metre text, millimetre text)}).
    Each dialog is cancelled once it has shown its fields; build(doc, k) draws what the inputs need."""
    for unit in UNITS:
        session.fresh_registry()
        drawing = session.drawing(f"defaults_{unit}", unit, build)
        script = []
        for command, inputs, _, _ in rows:
            script += [command] + list(inputs) + ["@click 2", "*cancel*", "*cancel*"]
        out = session.run(f"defaults_{unit}", script, drawing)
        opened = {}
        for command, _, caption, fields in rows:
            shown = dialog_fields(out, caption, opened.get(caption, 0))
            opened[caption] = opened.get(caption, 0) + 1
            for control, want in fields.items():
                text = want[unit == "mm"] if isinstance(want, tuple) else want
                expect(shown.get(control) == text,
                       f"{command} in {unit}: {caption} {control} shows {shown.get(control)!r}, not {text!r}")
