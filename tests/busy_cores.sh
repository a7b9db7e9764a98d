#!/usr/bin/env bash
# Runs a command while every core is kept busy by a loop of its own, as on a loaded machine;
# the loops stop when the command ends. Usage: tests/busy_cores.sh COMMAND [ARGUMENTS...]
set -uo pipefail
loops=()
trap 'kill "${loops[@]}" 2>/dev/null' EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$(nproc)"); do
  ( while :; do :; done ) &
  loops+=($!)
done
"$@"
