#!/usr/bin/env bash
# Builds VELDA and starts it; the example data folder is examples/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
echo "Beispieldaten: $(pwd)/examples"
exec build/bin/velda "$@"
