#!/usr/bin/env bash
# A save file that cannot be read makes a run that never writes: the warning
# comes up after start-up, the file stays as it was, and SIGTERM while the
# warning is up still quits at once and cleanly.
set -euo pipefail
binary=$(readlink -f "$1")

source "$(dirname "$0")/desktop.bash"
desktop_display

save="$XDG_DATA_HOME/Pebblequill/Meadow.json"
mkdir -p "$(dirname "$save")"
printf '{"version":3,"world":' >"$save"
before=$(sha256sum "$save")

"$binary" >"$WORK/game.out" 2>&1 & game=$!
pids+=($game)
# The panel and the warning both carry the program's name.
shown=0
for _ in $(seq 100); do
  shown=$(xdotool search --onlyvisible --name '^Pebblequill$' 2>/dev/null | wc -l || true)
  (( shown >= 2 )) && break
  sleep 0.1
done
(( shown >= 2 )) || fail "the read-only warning did not come up beside the panel"

kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "SIGTERM while the warning was up did not quit the program"
status=0
wait "$game" || status=$?
(( status == 0 )) || fail "the program did not quit cleanly on SIGTERM (status $status)"
[[ "$(sha256sum "$save")" == "$before" ]] || fail "the read-only run changed the save file"
echo "PASS"
