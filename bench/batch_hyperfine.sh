#!/usr/bin/env bash
# Times whole batch runs, start to exit, of the example exposure "KB 3" with
# hyperfine: the DXF profile (A4 portrait with head) and, for comparison, a
# run that opens everything and draws nothing. Prints hyperfine's table.
#   bench/batch_hyperfine.sh [BUILD_DIR]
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
  -n "DXF-Profil KB 3" "env -u DISPLAY '$velda' PW1O2FIxD010 OU_Wendlach 'KB 3' '$work/daten'" \
  -n "ohne Zeichnung" "env -u DISPLAY '$velda' XW1O2FIx010 OU_Wendlach 'KB 3' '$work/daten'"
cat "$work/result.md"
python3 -c 'import json,sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("median %-16s %.1f ms" % (r["command"], r["median"] * 1000))' "$work/result.json"
