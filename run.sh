#!/usr/bin/env bash
# Installs what building and playing need (the first time), builds the game, and starts it.
# Usage: ./run.sh [lexigrid options...]   (./run.sh --help lists them)
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh --game build >&2
exec ./build/desktop/lexigrid "$@"
