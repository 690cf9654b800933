#!/usr/bin/env bash
# Installs the Debian 12 packages Ravelbrook needs (when missing) and builds it.
# Usage: scripts/setup.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config g++ libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev libbox2d-dev nlohmann-json3-dev libsdl2-dev libsdl2-ttf-dev
          libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core python3)
# For `ravelbrook bench`: peak memory (/usr/bin/time) and play without a display.
packages+=(time xvfb)
# For the test command's sanitizer builds and fuzz targets.
packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "setup: installing ${#missing[@]} Debian packages (${missing[*]}) and their dependencies;"
    echo "setup: the first run downloads and builds for a few minutes"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "setup: these Debian packages are missing; install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

build_dir=${1:-build}
jobs=$(nproc 2>/dev/null || echo 2)
[[ -f "$build_dir/CMakeCache.txt" ]] || echo "setup: first build in $build_dir/; it takes a few minutes"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j"$jobs"
