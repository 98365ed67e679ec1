#!/usr/bin/env bash
# Builds the libraries with the built-in eras only, as on a platform without glibc, and runs
# the tests of the calendar, the controls and the demonstration program against them.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset builtin-eras
cmake --build --preset builtin-eras
ctest --preset builtin-eras
