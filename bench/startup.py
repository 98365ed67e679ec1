#!/usr/bin/python3
"""Start-up time to the first painted frame: Project1 beside a minimal Qt program with one
window, a button and a QDateEdit, alternately in the same X server (Xvfb). A program counts
as started when its window is mapped and shows more than one colour.
Usage: startup.py BUILD_DIR [RUNS]"""

import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display as xdisplay


def start_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


def painted_window(x, title):
    for window in x.screen().root.query_tree().children:
        if window.get_wm_name() != title or window.get_attributes().map_state != X.IsViewable:
            continue
        g = window.get_geometry()
        data = window.get_image(0, 0, g.width, g.height, X.ZPixmap, 0xFFFFFFFF).data
        pixels = {data[i:i + 3] for i in range(0, len(data), 4 * 7)}
        if len(pixels) > 1:
            return True
    return False


def time_start(command, title, env, x):
    begin = time.perf_counter()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not painted_window(x, title):
            if program.poll() is not None:
                raise RuntimeError(command[0] + " ended before it showed its window")
            time.sleep(0.001)
        return time.perf_counter() - begin
    finally:
        program.kill()
        program.wait()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    server, name = start_server()
    try:
        x = xdisplay.Display(name)
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", LC_TIME="ja_JP.UTF-8")
        env.pop("LC_ALL", None)
        programs = {"Project1": ([os.path.join(build, "demo", "Project1")], "Form1"),
                    "reference": ([os.path.join(build, "bench", "kzstartup_reference")], "Reference")}
        times = {key: [] for key in programs}
        for key, (command, title) in programs.items():
            time_start(command, title, env, x)  # a first run of each fills the file caches
        for _ in range(runs):
            for key, (command, title) in programs.items():
                times[key].append(time_start(command, title, env, x))
        for key, values in times.items():
            print("%-10s median %6.1f ms  min %6.1f ms  max %6.1f ms  (%d runs)"
                  % (key, 1000 * statistics.median(values), 1000 * min(values), 1000 * max(values), len(values)))
        ratio = statistics.median(times["Project1"]) / statistics.median(times["reference"])
        print("Project1 / reference: %.2f (target: at most 1.30)" % ratio)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
