#!/usr/bin/env bash
# The "talents" reel: its first line shows the burrowing rabbit, it plays on
# through its scenes at 4.5, 9, 16 and 21.5 s (a picture of each for review)
# without another line, and it quits by itself, cleanly, after 30 s.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display
# A compositing manager, so that the pictures show the backdrop through the panel.
xcompmgr >/dev/null 2>&1 & pids+=($!)

studio talents
began=$(date +%s.%N)
line=$(wait_line talents '^\{' 20) || fail "the reel printed no state line"
[[ "$line" == *'"heroX":308,"heroY":149,'* && "$line" == *'"ledges":3,'* && "$line" == *'"rock":false,'* ]] ||
  fail "the reel does not open on the burrow: $line"
shot reel-burrow

# Each picture a moment after its cue, counted from the first line.
for cue in 5 9.5 16.5 22; do
  pause=$(awk -v cue="$cue" -v began="$began" -v now="$(date +%s.%N)" 'BEGIN { d = cue - (now - began); print (d > 0 ? d : 0) }')
  sleep "$pause"
  kill -0 "$studio_pid" 2>/dev/null || fail "the reel ended before $cue s"
  shot "reel-$cue"
done

status=0
for _ in $(seq 200); do kill -0 "$studio_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$studio_pid" 2>/dev/null && fail "the reel did not quit by itself after 30 s"
wait "$studio_pid" || status=$?
(( status == 0 )) || fail "the reel ended with status $status"
ended=$(date +%s.%N)
awk -v a="$began" -v b="$ended" 'BEGIN { exit !(b - a > 29.5) }' || fail "the reel quit before 30 s"
(( $(wc -l <"$WORK/talents.out") == 1 )) || fail "the reel printed more than its first line"
echo PASS
