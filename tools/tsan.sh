#!/usr/bin/env bash
# Builds the thread test with ThreadSanitizer (clang) and runs it: the calendar functions
# that may be called from any thread, from eight at once. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset thread
cmake --build --preset thread
ctest --preset thread
