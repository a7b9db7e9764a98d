#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
# Usage: ./run.sh [lexigrid options...]   (./run.sh --help lists them)
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh build >/dev/null
exec ./build/desktop/lexigrid "$@"
