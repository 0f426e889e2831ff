#!/usr/bin/env bash
# Builds VELDA and starts it on the example data folder examples/daten.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
# The window's folder tree opens at the folder it is started in.
cd examples/daten
exec ../../build/bin/velda "$@"
