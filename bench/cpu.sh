#!/usr/bin/env bash
# What the real program costs to keep running, on a 1x screen under Xvfb
# 1440x900 with openbox and a compositing manager, read from /proc past its
# first minute: its share of one core over windows of a minute (median, min
# and max of three), its X server's share beside it (work moved there is no
# saving), its wake-ups, and oneko measured in the same windows on a desktop
# of its own. Cases: a calm fresh meadow (past its newborn's first half
# minute), the hero dragged continuously, tucked away, the memory it holds
# after ten minutes, then the same meadow's hero grown up, calm.
#
# Usage: bench/cpu.sh path/to/pebblequill
# It takes about twenty minutes. For a trial run, PQ_BENCH_QUICK=1 measures
# windows of 10 s after 15 s and reads the memory at two minutes; or set
# PQ_BENCH_WINDOW (s), PQ_BENCH_WINDOWS, PQ_BENCH_WARMUP (s) and
# PQ_BENCH_MEMORY (s after the start) one by one. Each run makes a meadow of
# its own, and meadows differ in cost; PQ_BENCH_SAVE=FILE starts every case
# from that save instead, to compare two builds on one meadow.
set -euo pipefail
binary=$(readlink -f "$1")
quick=${PQ_BENCH_QUICK:-}
window=${PQ_BENCH_WINDOW:-$([[ -n "$quick" ]] && echo 10 || echo 60)}
windows=${PQ_BENCH_WINDOWS:-3}
warmup=${PQ_BENCH_WARMUP:-$([[ -n "$quick" ]] && echo 15 || echo 60)}
memory_at=${PQ_BENCH_MEMORY:-$([[ -n "$quick" ]] && echo 120 || echo 600)}
given_save=${PQ_BENCH_SAVE:+$(readlink -f "$PQ_BENCH_SAVE")}
calm_rate=20  # ticks a second
busy_rate=40

# Debian puts games outside the usual PATH.
peer_binary=$(PATH="$PATH:/usr/games" command -v oneko || true)
[[ -n "$peer_binary" ]] || { echo "FAIL: oneko is not installed (make setup installs it)" >&2; exit 1; }
# A 1x screen: no scaling asked of Qt.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
source "$(dirname "$0")/../tests/e2e/desktop.bash"
desktop_display
server=${pids[0]}  # this display's Xvfb
xcompmgr >/dev/null 2>&1 & pids+=($!)
xdotool mousemove 720 0

# oneko on a desktop of its own, so that neither sees the other's pointer.
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$WORK/peer-display" >/dev/null 2>&1 & peer_server=$!
pids+=($peer_server)
for _ in $(seq 100); do [[ -s "$WORK/peer-display" ]] && break; sleep 0.1; done
[[ -s "$WORK/peer-display" ]] || fail "the second Xvfb did not start"
peer=":$(head -1 "$WORK/peer-display")"
DISPLAY=$peer openbox >"$WORK/peer-wm.log" 2>&1 & pids+=($!)
for _ in $(seq 300); do
  DISPLAY=$peer xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
DISPLAY=$peer xcompmgr >/dev/null 2>&1 & pids+=($!)
DISPLAY=$peer "$peer_binary" >/dev/null 2>&1 & oneko=$!
pids+=($oneko)

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Context switches of each of the program's threads, "tid count" a line:
# each is a wake-up.
switches() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v t="${task##*/}" '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print t, n }' "$task/status" 2>/dev/null || true
  done
}
# Wake-ups between two lists of switches, of the threads alive at the end
# (a pool thread may end or start in between).
wakeups() { awk 'NR == FNR { before[$1] = $2; next } { n += $2 - before[$1] } END { print n + 0 }' "$1" "$2"; }
percent() { awk -v d="$1" -v hz="$ticks_per_second" -v s="$window" 'BEGIN { printf "%.2f", 100 * d / (hz * s) }'; }
# "median (min-max)" of the numbers given.
spread() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%s (%s-%s)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

# measure TICKS: runs the windows at TICKS a second; leaves the figures in
# game_cpu, server_cpu, peer_cpu, peer_server_cpu and woken (wake-ups a
# tick, or a second when TICKS is 0), one per window.
measure() {
  game_cpu=() server_cpu=() peer_cpu=() peer_server_cpu=() woken=()
  local k a b c d
  for ((k = 0; k < windows; k++)); do
    a=$(cpu_ticks "$game") b=$(cpu_ticks "$server") c=$(cpu_ticks "$oneko") d=$(cpu_ticks "$peer_server")
    switches "$game" >"$WORK/switches.before"
    sleep "$window"
    game_cpu+=("$(percent $(($(cpu_ticks "$game") - a)))")
    server_cpu+=("$(percent $(($(cpu_ticks "$server") - b)))")
    peer_cpu+=("$(percent $(($(cpu_ticks "$oneko") - c)))")
    peer_server_cpu+=("$(percent $(($(cpu_ticks "$peer_server") - d)))")
    switches "$game" >"$WORK/switches.after"
    woken+=("$(awk -v n="$(wakeups "$WORK/switches.before" "$WORK/switches.after")" -v s="$window" -v r="$1" \
      'BEGIN { printf "%.2f", (r > 0 ? n / (s * r) : n / s) }')")
  done
}

results=()
# report NAME TICKS GOAL: one line of the last measure.
report() {
  local per="a tick"
  (( $2 > 0 )) || per="a second"
  results+=("$(printf '%-18s %s %% | X server %s %% | wake-ups %s %s | oneko %s %%, its X server %s %% | goal: %s' \
    "$1" "$(spread "${game_cpu[@]}")" "$(spread "${server_cpu[@]}")" "$(spread "${woken[@]}")" "$per" \
    "$(spread "${peer_cpu[@]}")" "$(spread "${peer_server_cpu[@]}")" "$3")")
  echo "${results[-1]}" >&2
}

start() {
  "$binary" >>"$WORK/game.out" 2>&1 & game=$!
  pids+=($game)
  started=$SECONDS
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
save="$XDG_DATA_HOME/Pebblequill/Meadow.json"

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

# A meadow past its newborn's first half minute, so calm play is what it
# measures: run once for the save file (or take the one given, so that two
# builds can be measured on the same meadow), then clear the newborn's clock.
if [[ -n "$given_save" ]]; then
  mkdir -p "$(dirname "$save")"
  cp "$given_save" "$save"
else
  start
  sleep 3
  stop
fi
[[ -f "$save" ]] || fail "no save file was written"
perl -0777 -i -pe 's/"newborn":[-+0-9.eE]+/"newborn":0/' "$save"

start
sleep "$warmup"
measure "$calm_rate"
report "calm, fresh meadow" "$calm_rate" "at most 0.5 %, must reach 1 %; about two wake-ups a tick at most"

# Held and swung from side to side all the while, on the full-height panel.
dragged=
for _ in 1 2 3; do
  find_hero
  [[ -n "$hero" ]] || { sleep 2; continue; }
  read -r hx hy <<<"$hero"
  xdotool mousedown 1
  xdotool mousemove "$hx" $((hy - 40))
  sleep 1
  if (( $(panel_height) == 900 )); then
    lo=$((hx > 720 ? hx - 200 : hx)) y=$((hy - 120))
    (for ((i = 0; ; i++)); do xdotool mousemove $((lo + (i % 40 < 20 ? i % 20 : 20 - i % 20) * 10)) "$y"; sleep 0.05; done) &
    mover=$!
    measure "$busy_rate"
    kill "$mover"; wait "$mover" 2>/dev/null || true
    xdotool mouseup 1
    report "hero dragged" "$busy_rate" "at most 2 %, must reach 3 %"
    dragged=1
    break
  fi
  xdotool mouseup 1
done
[[ -n "$dragged" ]] || results+=("hero dragged       n/a: no hero was found to drag")
sleep 3

# What it holds once it has run ten minutes.
(( SECONDS - started < memory_at )) && sleep $((memory_at - (SECONDS - started)))
rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")
peer_rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$oneko/status")
results+=("$(printf '%-18s %s MB after %s s | oneko %s MB | goal: at most 60 MB' memory "$rss" $((SECONDS - started)) "$peer_rss")")
echo "${results[-1]}" >&2

tucked=
for _ in 1 2 3; do
  find_hero
  [[ -n "$hero" ]] || { sleep 2; continue; }
  xdotool click 3
  sleep 0.5
  (( $(panel_height) == 900 )) || continue
  xdotool key ctrl+h
  sleep 2
  measure 0
  report "tucked away" 0 "no wake-ups"
  tucked=1
  break
done
[[ -n "$tucked" ]] || results+=("tucked away        n/a: no hero was found to tuck away")
stop

# The same meadow with its hero grown up.
perl -0777 -i -pe 's/"newborn":[-+0-9.eE]+/"newborn":0/; s/"growthMeals":[0-9]+/"growthMeals":4/' "$save"
xdotool mousemove 720 0
start
sleep "$warmup"
measure "$calm_rate"
report "calm, adult hero" "$calm_rate" "at most 0.5 %, must reach 1 %; about two wake-ups a tick at most"
stop

echo "Shares of one core over $windows windows of $window s each, median (min-max), on a 1x screen:"
printf '%s\n' "${results[@]}"
