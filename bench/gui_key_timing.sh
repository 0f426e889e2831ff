#!/usr/bin/env bash
# Times a key press on the layer page (300 layers in the store) until the
# row is repainted, and a typed character in the edit field:
#   bench/gui_key_timing.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" -j2 --target velda_screenshots velda_reference_files >/dev/null
if command -v xvfb-run >/dev/null 2>&1; then
  QT_QPA_PLATFORM=xcb exec xvfb-run -a "$build/bin/velda_screenshots" --key-timing "$root/examples/daten"
else
  QT_QPA_PLATFORM=offscreen exec "$build/bin/velda_screenshots" --key-timing "$root/examples/daten"
fi
