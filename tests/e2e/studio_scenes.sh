#!/usr/bin/env bash
# The first state line of every scene of growth, new life, talents and brood
# on the stage of a 1440 by 900 screen (1024 by 456 at 208, 222). Each runs
# alone, so that a picture of its first frame (and of the moment after a
# scripted action) can be kept for review.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display
# A compositing manager, so that the pictures show the backdrop through the panel.
xcompmgr >/dev/null 2>&1 & pids+=($!)

# Per mode: caption, egg, eggX, eggY, heroX, heroY, ledges, pass, rock. Most
# scenes are shown as staged; those stepped ahead show where the world took them.
declare -A scene=(
  [cub]=',none,0,0,529,217,3,true,true'
  [young]=',none,0,0,529,217,3,true,true'
  [adult]=',none,0,0,529,217,3,true,true'
  [hover]='青柚,none,0,0,529,217,3,false,true'
  [cradle]=',nest,566,226,493,217,3,true,true'
  [growth]=',none,0,0,456,217,3,true,true'
  [morph]=',none,0,0,573,217,3,true,true'
  [dragrescue]=',nest,566,226,462,217,3,true,true'
  [dragloss]=',nest,566,226,139,24,3,true,true'
  [nextlife]=',nest,566,226,493,217,3,true,true'
  [talents]=',none,0,0,308,149,3,true,false'
  [burrow]=',none,0,0,296,149,3,true,false'
  [bloom]=',none,0,0,374,149,3,true,false'
  [fleece]=',none,0,0,308,149,3,true,false'
  [pantry]=',none,0,0,308,149,3,true,false'
  [pack]=',none,0,0,308,149,3,true,false'
  [rescue]=',nest,537,304,448,295,3,true,false'
  [wrath]=',nest,537,304,227,24,3,true,false'
  [weave]=',none,0,0,347,24,3,true,false'
  [nest]=',nest,537,304,448,295,3,true,false'
  [shelter]=',ground,516,24,492,24,2,true,false'
  [loss]=',none,0,0,375,65,2,true,false'
  [dig]=',none,0,0,468,191,3,true,false'
  [woven]=',nest,537,304,491,295,3,true,false'
)

expected() {
  local caption egg eggX eggY heroX heroY ledges pass rock
  IFS=, read -r caption egg eggX eggY heroX heroY ledges pass rock <<<"${scene[$1]}"
  printf '{"active":_,"caption":"%s","clicks":0,"drag":false,"drawing":false,"egg":"%s","eggX":%s,"eggY":%s,' \
    "$caption" "$egg" "$eggX" "$eggY"
  printf '"height":456,"heroX":%s,"heroY":%s,"key":_,"ledges":%s,"left":208,"menus":0,"mode":"%s",' \
    "$heroX" "$heroY" "$ledges" "$1"
  printf '"pass":%s,"rock":%s,"stones":0,"tool":0,"top":222,"width":1024,"window":_}' "$pass" "$rock"
}

for mode in $(printf '%s\n' "${!scene[@]}" | sort); do
  studio "$mode"
  line=$(wait_line "$mode" '^\{' 20) || fail "$mode printed no state line"
  [[ "$(masked "$line")" == "$(expected "$mode")" ]] ||
    fail "$mode's first line is
  $(masked "$line")
not
  $(expected "$mode")"
  sleep 0.4  # the first frame on screen
  shot "studio-$mode"
  kill "$studio_pid"
  wait "$studio_pid" 2>/dev/null || true
done

# The scripted actions print no line of their own: a picture a moment after
# each, of a run that is still going.
declare -A after=([morph]=2.4 [dragrescue]=3 [dragloss]=3 [nextlife]=2.6 [wrath]=2.2 [rescue]=6)
for mode in $(printf '%s\n' "${!after[@]}" | sort); do
  studio "$mode"
  wait_line "$mode" '^\{' 20 >/dev/null || fail "$mode printed no state line"
  sleep "${after[$mode]}"
  kill -0 "$studio_pid" 2>/dev/null || fail "$mode ended after its scripted action"
  shot "studio-$mode-acted"
  kill "$studio_pid"
  wait "$studio_pid" 2>/dev/null || true
done
echo PASS
