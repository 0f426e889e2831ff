#!/usr/bin/env bash
# Times whole batch runs, start to exit, of the example exposure "KB 3" with
# hyperfine, one per option string: by default the DXF profile (A4 portrait
# with head) and, for comparison, a run that opens everything and draws
# nothing. Prints hyperfine's table and the medians.
#   bench/batch_hyperfine.sh [BUILD_DIR [OPTIONS...]]
set -euo pipefail
# No display, and no shell or env process inside the timed command: only
# the program's own process is timed.
unset DISPLAY
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
shift || true
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(PW1O2FIxD010 XW1O2FIx010)
cmake --build "$build" -j2 --target velda >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/daten" "$work/daten"
cd "$work"
velda="$build/bin/velda"
runs=()
for option in "${options[@]}"; do
  runs+=(-n "$option KB 3" "'$velda' $option OU_Wendlach 'KB 3' '$work/daten'")
done
hyperfine -N --warmup 5 --runs 50 --export-markdown "$work/result.md" --export-json "$work/result.json" \
  "${runs[@]}"
cat "$work/result.md"
python3 -c 'import json,sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("median %-18s %.1f ms" % (r["command"], r["median"] * 1000))' "$work/result.json"
