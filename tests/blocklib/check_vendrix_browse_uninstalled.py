"""Checks that a run before installing left the registry without an
installPath: the install folder the modules used was not recorded."""
import pathlib
import sys

registry = (pathlib.Path(sys.argv[1]) / "registry").read_text(encoding="utf-8")
if "installPath" in registry:
    print(f"the run recorded an install path:\n{registry}")
    sys.exit(1)
sys.exit(0)
