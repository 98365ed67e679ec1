#!/usr/bin/python3
"""Draws docs/designer.png: Qt Designer in a virtual X server (Xvfb) with docs/designer-form.ui
open, the widget box filtered to the group of our controls and the picker's properties in
the property editor. Needs a build with the Designer plugin (build/designer).
Usage: docs/designer-picture.py [BUILD_DIR] [OUTPUT]"""

import os
import subprocess
import sys
import tempfile
import time

from PIL import Image
from Xlib import X, display as xdisplay

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DESIGNER = "/usr/lib/qt6/bin/designer"
WIDTH, HEIGHT = 1280, 800


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(SOURCE, "build"))
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(SOURCE, "docs", "designer.png")
    if not os.path.exists(os.path.join(build, "designer", "libkzdateeditdesigner.so")):
        raise SystemExit("no Designer plugin in %s/designer: build the project first" % build)

    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (WIDTH, HEIGHT), "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        screen = ":" + pipe.readline().strip()
    with tempfile.TemporaryDirectory() as home:
        # A home of its own: Designer starts with its default settings, and finds our plugin
        # in the build tree's designer folder.
        env = dict(os.environ, DISPLAY=screen, QT_QPA_PLATFORM="xcb", HOME=home, QT_PLUGIN_PATH=build,
                   LC_TIME="ja_JP.UTF-8")
        env.pop("LC_ALL", None)
        designer = subprocess.Popen([DESIGNER, os.path.join(SOURCE, "docs", "designer-form.ui")], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        x = xdisplay.Display(screen)

        def tool(*args):
            return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout.split()

        def click(px, py):
            tool("mousemove", "--sync", str(px), str(py))
            tool("click", "1")
            time.sleep(0.5)

        try:
            window = wait_for("Designer's window", lambda: tool("search", "--onlyvisible", "--name", "Qt Designer"))[0]
            time.sleep(2)
            # There is no window manager to maximize it.
            tool("windowmove", "--sync", window, "0", "0")
            tool("windowsize", "--sync", window, str(WIDTH), str(HEIGHT))
            time.sleep(1.5)
            for step in STEPS:
                step(click, tool)
            time.sleep(1)
            root = x.screen().root
            raw = root.get_image(0, 0, WIDTH, HEIGHT, X.ZPixmap, 0xFFFFFFFF)
            Image.frombytes("RGB", (WIDTH, HEIGHT), raw.data, "raw", "BGRX").save(output)
            print("wrote", output)
        finally:
            designer.kill()
            designer.wait()
            server.terminate()
            server.wait()


# Where the steps click, in Designer's default layout at this screen size.
def filter_widget_box(click, tool):
    click(127, 91)
    tool("type", "--delay", "50", "kz")


# A click on a field selects the picker, as the form's widget it belongs to.
def select_picker(click, tool):
    click(510, 174)


# QWidget's properties folded, so that the date edit's own show.
def fold_qwidget_properties(click, tool):
    click(778, 427)


STEPS = [filter_widget_box, select_picker, fold_qwidget_properties]

if __name__ == "__main__":
    main()
