#!/usr/bin/env bash
# The word after --studio is the mode even when it looks like one of Qt's own
# options: the studio runs with that mode and no save file is made.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

save="$XDG_DATA_HOME/Pebblequill/Meadow.json"
n=0
for words in "-reverse" "-geometry" "-nograb" "-qwindowtitle t" "-geometry 300x200"; do
  n=$((n + 1))
  read -ra rest <<<"$words"
  "$binary" --studio "${rest[@]}" >"$WORK/run$n.out" 2>"$WORK/run$n.err" & pid=$!
  pids+=($pid)
  marked=0
  line=$(wait_line "run$n" '^\{' 15) || fail "--studio $words printed no state line"
  [[ "$line" == *"\"mode\":\"${rest[0]}\""* ]] || fail "--studio $words ran another mode: $line"
  kill "$pid"
  wait "$pid" || true
  [[ ! -e "$save" ]] || fail "--studio $words made a save file"
done
echo PASS
