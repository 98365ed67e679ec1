#!/usr/bin/python3
"""Runs the README's command that imports kzdateedit, exactly as the README writes it, in
the repository's folder with an environment that holds only PATH: it must succeed.
Usage: run_readme_import.py README"""

import re
import subprocess
import sys


def main():
    with open(sys.argv[1], encoding="utf-8") as text:
        commands = [command for command in re.findall(r"^```sh\n(.*?)^```", text.read(), re.MULTILINE | re.DOTALL)
                    if "import kzdateedit" in command]
    if len(commands) != 1:
        print("FAILED: the README states one command that imports kzdateedit, not %d" % len(commands))
        return 1
    result = subprocess.run(["/bin/sh", "-c", commands[0]], env={"PATH": "/usr/bin:/bin"})
    print("the README's import command exits with", result.returncode)
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
