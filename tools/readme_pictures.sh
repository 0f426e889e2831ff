#!/usr/bin/env bash
# Draws the README's pictures from the example data (examples/daten) through
# batch mode as PDF and renders the first page into docs/ with pdftoppm
# (poppler-utils), which sets the texts in the PDF's own Arial metrics, as
# a client sees the sheet. One line per picture below: option string,
# project, exposure, the PDF batch mode writes (below the data folder), the
# picture.
#   tools/readme_pictures.sh [BUILD_DIR]
# Needs the built program (cmake --build build --target velda).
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
  pdftoppm -png -r 150 -f 1 -l 1 -singlefile "$work/daten/$2/$4" "$root/docs/${5%.png}"
  echo "docs/$5"
}

picture PW1O2FIxP010 OU_Wendlach "KB 3" KB_3/KB_3_schicht.pdf profile_kb3.png
picture AW1O2FIxP010 OU_Wendlach "KB 3" KB_3/KB_3_ausbau.pdf installation_kb3.png
