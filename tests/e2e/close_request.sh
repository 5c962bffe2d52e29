#!/usr/bin/env bash
# A close request from the window manager (as Alt+F4, a pager or wmctrl -c
# send) tucks the meadow away without ending the program, and a second start
# brings it back, as often as the player likes.
# Window managers: openbox icewm fluxbox
set -euo pipefail
binary=$(readlink -f "$1")

source "$(dirname "$0")/desktop.bash"
desktop_display

"$binary" >"$WORK/game.out" 2>&1 & game=$!
pids+=($game)
panel=$(panel_window) || fail "no meadow panel appeared"

shown() { xwininfo -id "$panel" 2>/dev/null | grep -q 'Map State: IsViewable'; }
for round in 1 2; do
  wmctrl -i -c "$panel"
  for _ in $(seq 50); do shown || break; sleep 0.1; done
  shown && fail "round $round: the close request left the meadow on screen"
  kill -0 "$game" 2>/dev/null || fail "round $round: the close request ended the program"
  status=0
  timeout 20 "$binary" >"$WORK/second.out" 2>&1 || status=$?
  (( status == 0 )) || fail "round $round: the second start failed (status $status)"
  for _ in $(seq 50); do shown && break; sleep 0.1; done
  shown || fail "round $round: the second start did not bring the meadow back"
  (( $(panel_window) == panel )) || fail "round $round: the meadow came back in another window"
done

kill -TERM "$game"
status=0
wait "$game" || status=$?
(( status == 0 )) || fail "the program did not quit cleanly on SIGTERM (status $status)"
echo "PASS"
