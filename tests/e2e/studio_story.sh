#!/usr/bin/env bash
# The story runs by itself: stones fall on the landed hero, the new hero is
# named on a line of its own, and 30 s after the first state line the run
# quits with status 0, writing no save file.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

studio story
wait_line story '^\{' 15 >/dev/null || fail "no state line"
begun=$SECONDS
status=0
for _ in $(seq 600); do kill -0 "$studio_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$studio_pid" 2>/dev/null && fail "the story did not quit by itself within 60 s"
wait "$studio_pid" || status=$?
(( status == 0 )) || fail "the story quit with status $status"
(( SECONDS - begun >= 29 )) || fail "the story quit after $((SECONDS - begun)) s, before its 30 s"

heroes=$(grep -c '^新主角 ' "$WORK/story.out" || true)
(( heroes == 1 )) || fail "the new-hero line was printed $heroes times"
grep -qE '^新主角 (小龙|白兔|花鹿|绵羊|赤狐|灰狼) -?[0-9]+\.[0-9]+$|^新主角  0$' "$WORK/story.out" ||
  fail "the new-hero line is not species and place: $(grep '^新主角' "$WORK/story.out")"
(( $(grep -vc '^新主角 ' "$WORK/story.out") == 1 )) || fail "the story printed more than its first state line"
[[ ! -e "$HOME/.local/share/Pebblequill" && ! -e "$XDG_DATA_HOME/Pebblequill" ]] || fail "the studio wrote a save folder"
echo PASS
