#!/usr/bin/env bash
# Builds VELDA and runs every test; exits non-zero when any fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2
