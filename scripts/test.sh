#!/usr/bin/env bash
# Builds Ravelbrook (installing what it needs) and runs every test: the unit
# tests and the scenario scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
jobs=$(nproc 2>/dev/null || echo 2)
# Tests need no display and no sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$jobs"
