#!/usr/bin/env bash
# Times the start-up of the demonstration program beside a minimal Qt program (see startup.py).
set -euo pipefail
cd "$(dirname "$0")/.."
exec /usr/bin/python3 bench/startup.py "${1:-build}" "${2:-15}"
