#!/usr/bin/env bash
# Times whole batch runs of the example profile "KB 3" as a PDF with
# hyperfine (A4 portrait, head on top), beside the DXF and both outputs of
# one run ("2") for comparison.
#   bench/batch_pdf_hyperfine.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exec "$root/bench/batch_hyperfine.sh" "${1:-$root/build}" PW1O2FIxP PW1O2FIxD PW1O2FIx2
