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

# The browser build, played in headless Chromium (scripts/web.sh --test). Left
# out, saying so, when what is left of the command's budget (RB_TEST_MINUTES,
# 45 by default) is too short for it from this cache; RB_TEST_WEB=1 always
# runs it, RB_TEST_WEB=0 never.
echo "test: the browser build in headless Chromium"
scripts/web.sh --test --budget $((${RB_TEST_MINUTES:-45} * 60 - SECONDS))
