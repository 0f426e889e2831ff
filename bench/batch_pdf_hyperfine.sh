#!/usr/bin/env bash
# Times whole batch runs, start to exit, of the example exposure "KB 3" as a
# PDF with hyperfine: the PDF profile (A4 portrait, head on top), and for
# comparison the DXF profile and both outputs of one run ("2"). Prints
# hyperfine's table and the medians.
#   bench/batch_pdf_hyperfine.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" -j2 --target velda >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/daten" "$work/daten"
cd "$work"
velda="$build/bin/velda"
hyperfine --warmup 5 --runs 50 --export-markdown "$work/result.md" --export-json "$work/result.json" \
  -n "PDF-Profil KB 3" "env -u DISPLAY '$velda' PW1O2FIxP OU_Wendlach 'KB 3' '$work/daten'" \
  -n "DXF-Profil KB 3" "env -u DISPLAY '$velda' PW1O2FIxD OU_Wendlach 'KB 3' '$work/daten'" \
  -n "DXF und PDF KB 3" "env -u DISPLAY '$velda' PW1O2FIx2 OU_Wendlach 'KB 3' '$work/daten'"
cat "$work/result.md"
python3 -c 'import json,sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("median %-18s %.1f ms" % (r["command"], r["median"] * 1000))' "$work/result.json"
