#!/usr/bin/python3
"""Installs the project with cmake --install into a scratch prefix and imports kzdateedit from
there as the README says, with PYTHONPATH=<prefix>/lib/python3/dist-packages and nothing else
in the environment: the package and every library it loads come from the prefix, and a
control made there reads its enumeration property back.
Usage: run_installed_import.py CMAKE BUILD_DIR WORK_DIR"""

import os
import shutil
import subprocess
import sys

CHECK = r'''
import sys
import kzdateedit
from PyQt6.QtWidgets import QApplication
prefix = sys.argv[1] + "/"
app = QApplication(["installed"])
edit = kzdateedit.TkzDateEdit()
edit.setEditStyle(kzdateedit.TkzDateEditStyle.desYearMonth)
assert edit.property("EditStyle") is kzdateedit.TkzDateEditStyle.desYearMonth
loaded = {line.split()[-1] for line in open("/proc/self/maps") if "/libkz" in line}
assert kzdateedit.__file__.startswith(prefix), kzdateedit.__file__
assert len(loaded) == 4 and all(path.startswith(prefix) for path in loaded), loaded
print("kzdateedit imported from", kzdateedit.__file__, "with", *sorted(loaded))
'''


def main():
    cmake, build, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    prefix = os.path.join(work, "prefix")
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    environment = {"PATH": "/usr/bin:/bin", "QT_QPA_PLATFORM": "offscreen",
                   "PYTHONPATH": os.path.join(prefix, "lib", "python3", "dist-packages")}
    return subprocess.run(["/usr/bin/python3", "-c", CHECK, prefix], env=environment).returncode


if __name__ == "__main__":
    sys.exit(main())
