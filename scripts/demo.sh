#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the demonstration program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default
cmake --build --preset default

echo "The demonstration program is not written yet; the libraries and tests are built in build/."
