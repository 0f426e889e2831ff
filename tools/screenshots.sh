#!/usr/bin/env bash
# Pictures of every tab of the main window on the example data (project
# "OU_Wendlach", exposure "KB 3"), opened through the entry engine:
#   tools/screenshots.sh [OUTDIR] [BUILD_DIR] [SCREEN]
# SCREEN is the screen size under Xvfb (default 1280x1024), e.g. 800x600.
# Runs under Xvfb when xvfb-run is there, else on Qt's offscreen platform.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/screenshots}"
build="${2:-$root/build}"
screen="${3:-1280x1024}"
cmake --build "$build" -j2 --target velda_screenshots velda_reference_files >/dev/null
tool="$build/bin/velda_screenshots"
if command -v xvfb-run >/dev/null 2>&1; then
  QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 ${screen}x24" "$tool" "$out" "$root/examples/daten"
else
  QT_QPA_PLATFORM=offscreen exec "$tool" "$out" "$root/examples/daten"
fi
