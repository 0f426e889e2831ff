#!/usr/bin/env bash
# The cadastre export at scale, timed with hyperfine: COPIES copies of the
# example exposure "KB 3" with coordinates of their own (default 10,000)
# exported into a new GeoPackage, an unchanged re-run on it, and GDAL's own
# ogr2ogr copying the finished GeoPackage into a second one (the library's
# floor for the same rows):
#   bench/kataster_bench.sh [BUILD_DIR [COPIES]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
copies="${2:-10000}"
cmake --build "$build" -j2 --target velda_kataster >/dev/null
kataster="$build/bin/velda_kataster"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$root/tools/bench/make_cadastre_copies.py" "$root/examples/daten" "$work/daten" "$copies"
cd "$work"

hyperfine -N --runs 3 --export-json "$work/new.json" \
  --prepare "rm -f '$work/kataster.gpkg'" \
  -n "new GeoPackage, $copies exposures" "'$kataster' '$work/daten' '$work/kataster.gpkg'"
"$kataster" "$work/daten" "$work/kataster.gpkg" >/dev/null
hyperfine -N --warmup 1 --runs 5 --export-json "$work/rerun.json" \
  -n "unchanged re-run, $copies exposures" "'$kataster' '$work/daten' '$work/kataster.gpkg'"
hyperfine -N --runs 3 --export-json "$work/ogr2ogr.json" \
  --prepare "rm -f '$work/kopie.gpkg'" \
  -n "ogr2ogr copy of the finished GeoPackage" "ogr2ogr -f GPKG '$work/kopie.gpkg' '$work/kataster.gpkg'"
ogrinfo -so -al "$work/kataster.gpkg" 2>/dev/null | grep -E '^(Layer name|Feature Count)' | paste - - || true
for file in new rerun ogr2ogr; do
  /usr/bin/python3 -c 'import json,sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("median %-45s %.2f s (user %.2f s, system %.2f s)" % (r["command"], r["median"], r["user"], r["system"]))' "$work/$file.json"
done
