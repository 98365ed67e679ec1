"""A real X server (Xvfb) for the tests that drive a program as a person would: real clicks
and keys through xdotool, field texts read back through the clipboard, screenshots, and
openbox as the window manager where stacking or activation matters."""

import os
import subprocess
import sys
import time

from PIL import Image
from Xlib import X, display as xdisplay, protocol


class Failure(Exception):
    pass


def run_drive(usage, run, works, choices=(("bare", "openbox"),)):
    """The command line of a drive: the program, then one word of each set of choices, given
    to run; prints what works, or the failure. Returns the process's exit code."""
    words = sys.argv[2:]
    if len(sys.argv) < 2 or len(words) != len(choices) or any(w not in c for w, c in zip(words, choices)):
        print(usage)
        return 2
    try:
        run(sys.argv[1], *words)
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print(works)
    return 0


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok:", message)


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


def start_x_server():
    """An Xvfb of 1024 x 768 on a display of its own, which it picks and reports once it
    accepts clients: the server process and the display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


class Session:
    """An X server of its own with the program in it. With commands, the program reads one
    command a line from its standard input and answers each with one line (ask)."""

    def __init__(self, program, locale, window_manager=False, commands=False, arguments=()):
        self.server, self.display = start_x_server()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        self.env.pop("LC_ALL", None)
        self.env["LC_TIME"] = "ja_JP.UTF-8" if locale == "ja" else "C"
        self.x = xdisplay.Display(self.display)
        self.manager = None
        if window_manager:
            self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for("openbox", lambda: self.property(self.x.screen().root, "_NET_SUPPORTING_WM_CHECK"))
        pipes = dict(stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1) if commands else {}
        self.program = subprocess.Popen([program, *arguments], env=self.env, **pipes)

    def ask(self, command):
        """The line the program answers a command with."""
        self.program.stdin.write(command + "\n")
        self.program.stdin.flush()
        answer = self.program.stdout.readline().rstrip("\n")
        if not answer:
            raise Failure("the program gave no answer to %r" % command)
        return answer

    def close(self):
        for process in (self.program, self.manager):
            if process and process.poll() is None:
                process.kill()
        self.server.terminate()
        self.server.wait()

    def property(self, window, name):
        """The values of a window's property of atoms, windows or cardinals; [] when unset."""
        if isinstance(window, int):
            window = self.x.create_resource_object("window", window)
        value = window.get_full_property(self.atom(name), X.AnyPropertyType)
        return list(value.value) if value else []

    def atom(self, name):
        return self.x.intern_atom(name)

    def sync_window_manager(self):
        """Returns once the window manager has handled every request sent before: it answers
        _NET_REQUEST_FRAME_EXTENTS for a new window only after what came earlier."""
        root = self.x.screen().root
        probe = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        root.send_event(protocol.event.ClientMessage(
            window=probe, client_type=self.atom("_NET_REQUEST_FRAME_EXTENTS"), data=(32, [0, 0, 0, 0, 0])),
            event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.flush()
        wait_for("the window manager", lambda: self.property(probe, "_NET_FRAME_EXTENTS"))
        probe.destroy()
        self.x.flush()

    def raise_window(self, window):
        """Asks for a window to be raised, as a program does when it brings its window up."""
        self.x.create_resource_object("window", window).configure(stack_mode=X.Above)
        self.x.flush()

    def tool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True).stdout.split()

    def visible_window(self, name):
        found = self.tool("search", "--onlyvisible", "--name", name)
        return int(found[0]) if found else None

    def geometry(self, window):
        g = self.x.create_resource_object("window", window).get_geometry()
        origin = self.x.create_resource_object("window", window).translate_coords(self.x.screen().root, 0, 0)
        return -origin.x, -origin.y, g.width, g.height

    def click(self, x, y):
        pointer = self.x.screen().root.query_pointer()
        if (pointer.root_x, pointer.root_y) != (x, y):  # --sync waits long for a move to where it is
            self.tool("mousemove", "--sync", str(x), str(y))
        self.tool("click", "1")
        time.sleep(0.2)

    def keys(self, *names):
        for name in names:
            self.tool("key", "--clearmodifiers", name)
            time.sleep(0.1)

    def type(self, text):
        self.tool("type", "--delay", "50", text)
        time.sleep(0.1)

    def copied(self):
        """The text of the focused field, as Ctrl+A Ctrl+C copies it."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=self.env)
        self.keys("ctrl+a", "ctrl+c")
        return subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=self.env,
                              capture_output=True, text=True).stdout

    def expect_field(self, expected, message):
        """Copies the focused field until it shows the expected text: keys arrive later on a
        busy machine, the Tab that Enter posts later still."""
        deadline = time.monotonic() + 10
        text = self.copied()
        while text != expected and time.monotonic() < deadline:
            time.sleep(0.2)
            text = self.copied()
        check(text == expected, "%s (%r)" % (message, text))

    def screenshot(self):
        root = self.x.screen().root
        size = root.get_geometry()
        raw = root.get_image(0, 0, size.width, size.height, X.ZPixmap, 0xFFFFFFFF)
        return Image.frombytes("RGB", (size.width, size.height), raw.data, "raw", "BGRX")

    def top_level_windows(self):
        return [w.id for w in self.x.screen().root.query_tree().children
                if w.get_attributes().map_state == X.IsViewable]

    def ask_to_close(self, window):
        """What a window manager does when the close box is pressed: WM_DELETE_WINDOW."""
        target = self.x.create_resource_object("window", window)
        message = protocol.event.ClientMessage(
            window=target, client_type=self.x.intern_atom("WM_PROTOCOLS"),
            data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        target.send_event(message)
        self.x.flush()
