#!/usr/bin/env bash
# Draws the README's pictures from the example data (examples/daten) through
# batch mode and renders them into docs/. One line per picture below:
# option string, project, exposure, the drawing batch mode writes (below the
# data folder), the picture.
#   tools/readme_pictures.sh [BUILD_DIR]
# Needs the built program (cmake --build build --target velda) and
# tools/dxf_check.py with Debian's /usr/bin/python3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
velda="$build/bin/velda"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/daten" "$work/daten"
mkdir -p "$root/docs"

picture() {  # OPTIONS PROJECT EXPOSURE DRAWING PICTURE
  local status=0
  (cd "$work" && env -u DISPLAY "$velda" "$1" "$2" "$3" "$work/daten") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "batch run $1 $2 \"$3\" ended with status $status:" >&2
    cat "$work/velda_error.log" >&2 || true
    exit 1
  fi
  # The renderer names every text whose Arial it has to replace; only its
  # other messages are worth showing.
  /usr/bin/python3 "$root/tools/dxf_check.py" render "$work/daten/$2/$4" "$root/docs/$5" 200 \
    2> >(grep -v "findfont: Font family" >&2)
  echo "docs/$5"
}

picture PW1O2FIxD OU_Wendlach "KB 3" KB_3/KB_3_schicht.dxf profile_kb3.png
picture AW1O2FIxD OU_Wendlach "KB 3" KB_3/KB_3_ausbau.dxf installation_kb3.png
