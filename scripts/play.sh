#!/usr/bin/env bash
# Builds Ravelbrook (installing what it needs) and starts the game in a window.
# Extra arguments go to `ravelbrook play` (for example --scene Level1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display found (DISPLAY is not set); running headless under xvfb-run if present" >&2
  if command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" build/src/ravelbrook play "$@"
  fi
fi
exec build/src/ravelbrook play "$@"
