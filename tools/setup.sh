#!/usr/bin/env bash
# Installs every Debian package the project needs (only when one is missing)
# and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libcairo2-dev
          libgtest-dev libgmock-dev libbenchmark-dev python3 python3-ezdxf python3-matplotlib
          qpdf poppler-utils xvfb xauth fonts-liberation hyperfine parallel clang
          libclang-rt-14-dev libgdal-dev gdal-bin python3-gdal postgresql postgis)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
