"""The sip project of the bindings. PyQt6's .sip files are found beside the PyQt6 that the
building Python imports, so that --target-dir may name any folder (Debian's Python installs
into /usr/local, which holds no PyQt6); the package's Python files are installed with the
extension module."""

import glob
import os

import PyQt6
from pyqtbuild import PyQtProject
from sipbuild import Installable


class KzDateEditProject(PyQtProject):
    def apply_user_defaults(self, tool):
        bindings = os.path.join(os.path.dirname(PyQt6.__file__), "bindings")
        if bindings not in self.sip_include_dirs:
            self.sip_include_dirs.append(bindings)
        super().apply_user_defaults(tool)

    def update(self, tool):
        super().update(tool)
        self.installables.append(self._python_files("package", "kzdateedit"))
        self.installables.append(self._python_files("uic_plugin", "kzdateedit/uic"))

    def _python_files(self, name, folder):
        files = Installable(name, target_subdir=folder)
        files.files.extend(sorted(glob.glob(os.path.join(self.root_dir, folder, "*.py"))))
        return files
