#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the demonstration program with the
# Japanese locale for dates, so that the era box lists 明治 … 令和; with --python, its Python
# version (demo/project1.py) on the module that the build made.
set -euo pipefail
cd "$(dirname "$0")/.."

program=(build/demo/Project1)
environment=()
if [ "${1:-}" = "--python" ]; then
    program=(/usr/bin/python3 demo/project1.py)
    environment=(PYTHONPATH="$PWD/build/python/prefix/lib/python3/dist-packages")
fi

bash scripts/setup.sh
cmake --preset default
cmake --build --preset default

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display here. Run the demonstration program in a virtual X server:"
    echo "  xvfb-run -a env LC_TIME=ja_JP.UTF-8 ${environment[*]} ${program[*]}"
    exit 0
fi
exec env -u LC_ALL LC_TIME=ja_JP.UTF-8 "${environment[@]}" "${program[@]}"
