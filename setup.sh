#!/usr/bin/env bash
# Installs the Debian packages a build needs (only those missing), then configures and builds.
# Usage: ./setup.sh [--game | --fuzz] [build-dir] [extra cmake arguments...]
#   (no option)  the game, its tests, the screenshot tool and the benchmarks (./test.sh)
#   --game       only what building and playing need, and only the game (./run.sh)
#   --fuzz       clang and its sanitizer runtime too, for a LEXIGRID_FUZZ=ON build (.ci/run)
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libasound2-dev libpango1.0-dev libcairo2-dev libfontconfig-dev librsvg2-dev libespeak-ng-dev espeak-ng-data
  fonts-noto-cjk)
configure=()
target=()
case "${1:-}" in
  --game)
    shift
    # A build folder set up for the tests keeps them; a new one leaves them out.
    [ -f "${1:-build}/CMakeCache.txt" ] || configure=(-DLEXIGRID_TESTS=OFF)
    target=(--target lexigrid)
    ;;
  --fuzz)
    shift
    packages+=(clang libclang-rt-14-dev)
    ;;
  *)
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev librsvg2-bin xvfb xauth)
    configure=(-DLEXIGRID_TESTS=ON)
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "$0: these packages are missing: ${missing[*]}" >&2
      echo "$0: installing them needs root or sudo, and there is no sudo here; as root, run:" >&2
      echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
echo "Building in $build_dir/"
cmake -S . -B "$build_dir" -G Ninja "${configure[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" "${target[@]}"
