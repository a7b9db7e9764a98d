#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
# Usage: ./test.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${1:-build}
./setup.sh "$@"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
