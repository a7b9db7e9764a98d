#!/usr/bin/env bash
# setup.sh on a machine that lacks every package, as a user who is not root: with no sudo it
# says what to run as root and fails; with sudo it installs, through sudo's cleared environment,
# the packages of its mode. Stand-ins for dpkg-query, sudo, apt-get and cmake record the calls.
# Usage: setup_test.sh SETUP_SCRIPT
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/tree"
cp "$1" "$work/tree/setup.sh"
for tool in bash dirname grep id env cat nproc; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
fake() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" > "$work/bin/$1"; chmod +x "$work/bin/$1"; }
fake dpkg-query 'exit 1'
fake cmake 'exit 0'
fake apt-get 'echo "$DEBIAN_FRONTEND apt-get $*" >> "$(dirname "$0")/../calls"'
chmod -R a+rwX "$work"

# Runs setup.sh with only the tools in bin/ (and `sudo`, if given), not as root.
run_setup() {
  local as_user=()
  [ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  rm -f "$work/calls" "$work/bin/sudo"
  if [ "$1" = with-sudo ]; then fake sudo 'exec env -i PATH="$PATH" "$@"'; fi
  shift
  "${as_user[@]}" env -i PATH="$work/bin" bash "$work/tree/setup.sh" "$@" > "$work/out" 2> "$work/err"
}

failed=0
check() {
  if ! grep -q -- "$2" "$work/$1"; then echo "FAIL: $1 lacks \"$2\""; failed=1; fi
}
check_not() {
  if grep -q -- "$2" "$work/$1"; then echo "FAIL: $1 has \"$2\""; failed=1; fi
}

if run_setup without-sudo --game build; then echo "FAIL: setup.sh without sudo succeeded"; failed=1; fi
check err "installing them needs root or sudo"
check err "missing: g++ cmake .*fonts-noto-cjk"
check err "apt-get update && apt-get install -y g++ cmake "
check_not err "command not found"

run_setup with-sudo --game build || { echo "FAIL: setup.sh --game build failed"; cat "$work/err"; failed=1; }
check calls "^noninteractive apt-get install -y g++ .*libsdl2-dev.*fonts-noto-cjk$"
check_not calls "libgtest-dev\|xvfb\|clang"
check out "Installing: g++"

run_setup with-sudo build || { echo "FAIL: setup.sh build failed"; cat "$work/err"; failed=1; }
check calls "^noninteractive apt-get install -y .*libgtest-dev libgmock-dev libbenchmark-dev .*xvfb xauth$"
check_not calls "clang"

run_setup with-sudo --fuzz build-fuzz || { echo "FAIL: setup.sh --fuzz build-fuzz failed"; cat "$work/err"; failed=1; }
check calls "^noninteractive apt-get install -y .*clang libclang-rt-14-dev$"
check_not calls "libgtest-dev"

[ "$failed" -eq 0 ] && echo "setup.sh: every check passed"
exit "$failed"
