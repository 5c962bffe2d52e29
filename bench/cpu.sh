#!/usr/bin/env bash
# The real program's share of one core under Xvfb with openbox and a
# compositing manager, read from /proc: calm play (just started, and again
# three minutes on), the hero dragged (the busy rate on the full-height
# panel) and tucked away (what wakes it).
# Goals: calm at most 0.5 % (aiming for 0.3 %), dragged at most 2 %, tucked
# away no timer wake-ups. Usage: bench/cpu.sh path/to/pebblequill
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/../tests/e2e/desktop.bash"
desktop_display
xcompmgr >/dev/null 2>&1 & pids+=($!)
xdotool mousemove 720 0

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
wakeups() { awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n }' "/proc/$1/task/$1/status"; }
# share PID SECONDS: per cent of one core used over the next SECONDS.
share() {
  local a b
  a=$(cpu_ticks "$1"); sleep "$2"; b=$(cpu_ticks "$1")
  awk -v d=$((b - a)) -v hz="$ticks_per_second" -v s="$2" 'BEGIN { printf "%.2f", 100 * d / (hz * s) }'
}

start() {
  "$binary" >>"$WORK/game.out" 2>&1 & game=$!
  pids+=($game)
  panel=
  for _ in $(seq 100); do
    panel=$(xdotool search --onlyvisible --name '^Pebblequill$' 2>/dev/null | head -1 || true)
    [[ -n "$panel" ]] && break
    sleep 0.1
  done
  [[ -n "$panel" ]] || fail "no meadow panel appeared"
  # openbox may put a frame window around the panel; the pointer sees that.
  frame=$(xwininfo -children -id "$panel" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
}
stop() { kill -TERM "$game"; wait "$game" || true; }

# A meadow past its newborn's first half minute, so calm play is what it
# measures: run once for the save file, then clear the newborn's clock.
start
sleep 3
stop
save="$XDG_DATA_HOME/Pebblequill/Meadow.json"
[[ -f "$save" ]] || fail "no save file was written"
perl -0777 -i -pe 's/"newborn":[-+0-9.eE]+/"newborn":0/' "$save"

start
sleep 10
calm=$(share "$game" 30)
# The same meadow minutes later, once the hero's poses have been cached: what
# a meadow left running all day costs.
sleep 150
warm=$(share "$game" 30)

# The hero, found by the hover test along the band above the ground.
takes() {
  xdotool mousemove "$1" "$2"
  sleep 0.12
  local under
  under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [[ "$under" == "$((panel))" || "$under" == "$((frame))" ]]
}
find_hero() {
  hero=
  for y in 858 842; do
    for x in $(seq 12 12 1428); do
      if takes "$x" "$y"; then hero="$x $y"; return; fi
    done
  done
}
panel_height() { xwininfo -id "$panel" | sed -n 's/^ *Height: *//p'; }

dragged=n/a
for _ in 1 2 3; do
  find_hero
  [[ -n "$hero" ]] || { sleep 2; continue; }
  read -r hx hy <<<"$hero"
  xdotool mousedown 1
  xdotool mousemove "$hx" $((hy - 40))
  sleep 1
  if (( $(panel_height) == 900 )); then
    dragged=$(share "$game" 30)
    xdotool mouseup 1
    break
  fi
  xdotool mouseup 1
done
sleep 3

tucked=n/a
tucked_wakeups=n/a
for _ in 1 2 3; do
  find_hero
  [[ -n "$hero" ]] || { sleep 2; continue; }
  xdotool click 3
  sleep 0.5
  (( $(panel_height) == 900 )) || continue
  xdotool key ctrl+h
  sleep 2
  before=$(wakeups "$game")
  tucked=$(share "$game" 10)
  tucked_wakeups=$(( $(wakeups "$game") - before ))
  break
done

echo "calm meadow:   $calm % of one core over 30 s (goal at most 0.5 %, aim 0.3 %)"
echo "calm, warm:    $warm % of one core over 30 s, three minutes after the start"
echo "hero dragged:  $dragged % of one core over 30 s (goal at most 2 %)"
echo "tucked away:   $tucked % of one core, $tucked_wakeups wake-ups of the main thread in 10 s (goal none)"
stop
