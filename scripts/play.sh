#!/usr/bin/env bash
# Builds Ravelbrook (installing what it needs) and starts the game in a window.
# Extra arguments go to `ravelbrook play` (for example --scene Level1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
# Without a display the game says so and exits; xvfb-run gives it a virtual
# one (nothing shows on this screen, but it runs, for example for recordings).
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
  echo "play: no display (DISPLAY is not set); running under xvfb-run on a virtual 1280x720 screen" >&2
  exec xvfb-run -a -s "-screen 0 1280x720x24" build/src/ravelbrook play "$@"
fi
exec build/src/ravelbrook play "$@"
