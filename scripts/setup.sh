#!/usr/bin/env bash
# Installs what building and testing kzDateEdit needs on Debian 12 and 13: the toolchain (make
# too, which sip-install runs), Qt 6,
# Qt Designer (its development files, which need Qt OpenGL's, and the program itself), Qt
# SQL's SQLite driver for the tests, GoogleTest, Google Benchmark, valgrind for profiles, a
# Japanese font, the ja_JP.UTF-8 locale, the X client library that sets the pop-up's window
# state, the X server, window manager and input tools the tests of the demonstration program
# drive it with, and the accessibility bus and its Python client through which a test reads
# the program as a screen reader does, and numpy, against whose business-day functions the
# business calendar is tested, and PyQt6 with sip and PyQt-builder, from which the Python
# bindings are built (with Python's headers), its uic and pytest for their tests, and poppler's
# tools, with which the tests read a printed PDF as text and as pixels. Installs only
# what is missing, counting a package as there when an installed one provides it, and says
# what it installs; running it again changes nothing.
set -euo pipefail

packages=(
    cmake ninja-build make g++ pkg-config
    qt6-base-dev libqt6sql6-sqlite
    qt6-tools-dev libqt6opengl6-dev designer-qt6
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont-gothic
    locales
    libx11-dev libxcb1-dev
    xvfb openbox xdotool xclip python3-xlib python3-pil
    dbus-daemon at-spi2-core python3-pyatspi
    clang libclang-rt-dev
    valgrind
    python3-numpy python3-dev
    python3-pyqt6 python3-pyqt6.sip pyqt6-dev pyqt6-dev-tools sip-tools python3-sipbuild python3-pyqtbuild
    python3-pytest
    poppler-utils
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "setup: '$*' needs root; run this script as root or install sudo" >&2
        exit 1
    fi
}

# The installed packages and what they provide, one name a line.
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package} ${Provides}\n' 2>/dev/null \
    | awk '$1 == "installed" { gsub(/\([^)]*\)/, ""); n = split($0, names, /[ ,]+/); for (i = 2; i <= n; i++) print names[i] }')
missing=()
for package in "${packages[@]}"; do
    if ! grep -qxF "$package" <<<"$installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
    echo "setup: generating the ja_JP.UTF-8 locale"
    if ! grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'ja_JP.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen >/dev/null
fi
