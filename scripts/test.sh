#!/usr/bin/env bash
# Builds Ravelbrook (installing what it needs) and runs every test: the unit
# tests and the scenario scripts in the release build; then all of them again
# under AddressSanitizer and UndefinedBehaviorSanitizer, with a short run of
# each fuzz target; then the tests that cross threads under ThreadSanitizer;
# then the browser build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
jobs=$(nproc 2>/dev/null || echo 2)
# Tests need no display and no sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$jobs"

# Sanitizer builds: optimised a little, so that they run in reasonable time,
# and with line tables for their reports. Every report fails its test (each
# sanitizer has an exit status of its own, src/app/sanitizer_defaults.cpp).
sanitized=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
           -DRB_BUILD_BENCH=OFF -DRB_BUILD_TOOLS=OFF)

echo "test: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers"
CXX=clang++ cmake -S . -B build-asan "${sanitized[@]}" -DRB_SANITIZE=address -DRB_BUILD_FUZZ=ON \
  -DRB_SOAK_SECONDS=20 \
  >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "test: the tests that cross threads under ThreadSanitizer"
cmake -S . -B build-tsan "${sanitized[@]}" -DRB_SANITIZE=thread >/dev/null
cmake --build build-tsan -j"$jobs" --target thread_tests
ctest --test-dir build-tsan --output-on-failure -j"$jobs"

# The browser build, played in headless Chromium (scripts/web.sh --test). Left
# out, saying so, when what is left of the command's budget (RB_TEST_MINUTES,
# 45 by default) is too short for it from this cache; RB_TEST_WEB=1 always
# runs it, RB_TEST_WEB=0 never.
echo "test: the browser build in headless Chromium"
scripts/web.sh --test --budget $((${RB_TEST_MINUTES:-45} * 60 - SECONDS))
