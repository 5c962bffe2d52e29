#!/usr/bin/env bash
# Many starts of the real program at the same moment: exactly one runs, the
# others hand over to it and leave at once.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

starts=6
for round in 1 2 3; do
  started=()
  for i in $(seq $starts); do
    "$binary" >"$WORK/r$round-$i.out" 2>"$WORK/r$round-$i.err" & started+=($!)
  done
  pids+=("${started[@]}")
  left=()
  for _ in $(seq 100); do
    left=()
    for p in "${started[@]}"; do kill -0 "$p" 2>/dev/null && left+=("$p"); done
    (( ${#left[@]} <= 1 )) && break
    sleep 0.1
  done
  (( ${#left[@]} == 1 )) || fail "round $round: ${#left[@]} of $starts starts are running"
  for p in "${started[@]}"; do
    [[ $p == "${left[0]}" ]] && continue
    status=0
    wait "$p" || status=$?
    (( status == 0 )) || fail "round $round: a start that handed over ended with status $status"
  done
  shown=
  for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "${left[0]}" --name '^Pebblequill$' >/dev/null 2>&1 && { shown=1; break; }
    sleep 0.1
  done
  [[ -n "$shown" ]] || fail "round $round: the running copy shows no panel"
  kill -TERM "${left[0]}"
  wait "${left[0]}" || fail "round $round: the running copy did not quit cleanly"
done
echo PASS
