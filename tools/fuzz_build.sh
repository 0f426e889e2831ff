#!/usr/bin/env bash
# Builds (does not run) the libFuzzer targets of fuzz/ with Debian's clang,
# every reader instrumented, so that they cannot silently break. Without
# optimisation and debug information: the build is a check here, and those
# are what take its time. Running the targets: README, "Fuzzing".
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 >/dev/null
cmake --build --preset fuzz -j2
for target in single_record_files record_files plan_files reference_files drawing_templates; do
  test -x "build-fuzz/bin/velda_fuzz_$target" || {
    echo "velda_fuzz_$target was not built" >&2
    exit 1
  }
done
echo "fuzz targets built"
