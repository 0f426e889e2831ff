#!/usr/bin/env bash
# Whole batch processes, timed with hyperfine, and the throughput of the
# cadastre runner (tools/draw_all.sh) on 2 cores, beside an ezdxf script
# that reads the example drawing and writes its entities anew:
#   bench/cadastre_bench.sh [BUILD_DIR [COPIES]]
# COPIES (default 40) is the number of copies of "KB 3" the runner draws.
set -euo pipefail
# No display, and no shell or env process inside the timed commands: only
# the processes themselves are timed.
unset DISPLAY
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
copies="${2:-40}"
cmake --build "$build" -j2 --target velda >/dev/null
velda="$build/bin/velda"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/daten" "$work/daten"
/usr/bin/python3 "$root/tools/bench/make_deep_exposure.py" "$work/daten/OU_Wendlach" 300
cd "$work"
"$velda" PW1O2FIxD010 OU_Wendlach "KB 3" "$work/daten"
cp "$work/daten/OU_Wendlach/KB_3/KB_3_schicht.dxf" "$work/example.dxf"

hyperfine -N --warmup 5 --runs 50 --export-json "$work/single.json" \
  -n "profile KB 3" "'$velda' PW1O2FIxD010 OU_Wendlach 'KB 3' '$work/daten'" \
  -n "profile KB 300 (300 layers)" "'$velda' PW1O2FIxD010 OU_Wendlach 'KB 300' '$work/daten'" \
  -n "ezdxf rewrite of KB 3" "/usr/bin/python3 '$root/tools/bench/ezdxf_rewrite.py' '$work/example.dxf' '$work/rewrite.dxf'"
/usr/bin/python3 -c 'import json,sys
for r in json.load(open(sys.argv[1]))["results"]:
    print("median %-30s %.1f ms" % (r["command"], r["median"] * 1000))' "$work/single.json"

# A cadastre of COPIES boreholes, each a copy of KB 3 in a project of its own.
cadastre="$work/kataster"
mkdir -p "$cadastre"
for n in $(seq 1 "$copies"); do
  cp -r "$work/daten/OU_Wendlach" "$cadastre/P$n"
  mv "$cadastre/P$n/OU_Wendlach.prj" "$cadastre/P$n/P$n.prj"
  rm -rf "$cadastre/P$n/KB_300" "$cadastre/P$n/DPH_3"
  cp "$work/example.dxf" "$work/example_$n.dxf"
done
start=$(date +%s.%N)
"$root/tools/draw_all.sh" "$cadastre" PW1O2FIxD010 -j 2 -p "$velda" | head -1
end=$(date +%s.%N)
python3 -c "import sys; n=int(sys.argv[1]); t=float(sys.argv[3])-float(sys.argv[2]); print('runner: %d drawings in %.2f s: %.1f drawings/s on 2 cores' % (n, t, n/t))" "$copies" "$start" "$end"
start=$(date +%s.%N)
seq 1 "$copies" | parallel --will-cite -j 2 /usr/bin/python3 "$root/tools/bench/ezdxf_rewrite.py" "$work/example_{}.dxf" "$work/rewrite_{}.dxf"
end=$(date +%s.%N)
python3 -c "import sys; n=int(sys.argv[1]); t=float(sys.argv[3])-float(sys.argv[2]); print('ezdxf script: %d drawings in %.2f s: %.1f drawings/s on 2 cores' % (n, t, n/t))" "$copies" "$start" "$end"
