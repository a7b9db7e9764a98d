#!/usr/bin/env bash
# Fails on any #include that reaches up or sideways through the layers, each of which may include
# only itself and the layers below it (the README's Layout gives the order):
#   desktop → driver → scenes → menu, play → menu_shared → effects, vocabulary → engine
# menu_shared is the part of menu/ that both screens use. Shipped code never includes tests/.
set -euo pipefail
cd "$(dirname "$0")/.."

shared_menu='^menu/(progress_keys|word_book_tick|world_list|world_list2|network_check_controller|admob_script|ad_units)\.(h|cpp)$'

layer_of() {
  case "$1" in
    menu/*) if [[ $1 =~ $shared_menu ]]; then echo menu_shared; else echo menu; fi ;;
    tools/wordgen/*) echo wordgen ;;
    *) echo "${1%%/*}" ;;
  esac
}

declare -A reaches=(
  [engine]="engine"
  [effects]="effects engine"
  [vocabulary]="vocabulary engine"
  [menu_shared]="menu_shared effects vocabulary engine"
  [menu]="menu menu_shared effects vocabulary engine"
  [play]="play menu_shared effects vocabulary engine"
  [scenes]="scenes menu play menu_shared effects vocabulary engine"
  [driver]="driver scenes menu play menu_shared effects vocabulary engine"
  [desktop]="desktop driver scenes menu play menu_shared effects vocabulary engine"
  [fuzz]="fuzz driver scenes menu play menu_shared effects vocabulary engine"
  [wordgen]="wordgen"
)

faults=0
while IFS=: read -r file line included; do
  from=$(layer_of "$file")
  to=$(layer_of "$included")
  if [[ " ${reaches[$from]} " != *" $to "* ]]; then
    echo "$file:$line: $from must not include $included ($to)"
    faults=$((faults + 1))
  fi
done < <(grep -rnoE --include='*.h' --include='*.cpp' '^#include "[^"]+/[^"]+"' \
           engine effects vocabulary menu play scenes driver desktop fuzz tools/wordgen |
         sed -E 's/#include "([^"]+)"/\1/')

if [ "$faults" -gt 0 ]; then
  echo "$faults includes break the layers"
  exit 1
fi
echo "every include keeps to the layers"
