#!/usr/bin/env bash
# Times the commit of one layer field on an exposure of 300 layers until the
# preview window has drawn the data again and repainted its sheet:
#   bench/preview_timing.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" -j2 --target velda_screenshots velda_reference_files >/dev/null
if command -v xvfb-run >/dev/null 2>&1; then
  QT_QPA_PLATFORM=xcb exec xvfb-run -a "$build/bin/velda_screenshots" --preview-timing "$root/examples/daten"
else
  QT_QPA_PLATFORM=offscreen exec "$build/bin/velda_screenshots" --preview-timing "$root/examples/daten"
fi
