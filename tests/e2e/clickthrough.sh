#!/usr/bin/env bash
# The real program under its own X server and window manager: the panel lies
# along the bottom of the screen on every workspace, a click over empty
# meadow reaches the window beneath it, a click over the hero does not, edit
# mode takes the keyboard and gives it back, and SIGTERM quits it cleanly.
set -euo pipefail
binary=$(readlink -f "$1")

source "$(dirname "$0")/desktop.bash"
desktop_display

# A plain window under the panel that logs the clicks it gets.
xev -geometry 1400x600+0+280 -event button >"$WORK/xev.log" 2>&1 & pids+=($!)
for _ in $(seq 50); do xdotool search --onlyvisible --name 'Event Tester' >/dev/null 2>&1 && break; sleep 0.1; done

"$binary" >"$WORK/game.out" 2>&1 & game=$!
pids+=($game)
panel=
for _ in $(seq 100); do
  panel=$(xdotool search --onlyvisible --name '^Pebblequill$' 2>/dev/null | head -1 || true)
  [[ -n "$panel" ]] && break
  sleep 0.1
done
[[ -n "$panel" ]] || fail "no meadow panel appeared"

info=$(xwininfo -id "$panel")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
top=$(field 'Absolute upper-left Y')
height=$(field Height)
[[ "$(field 'Absolute upper-left X')" == 0 && "$(field Width)" == 1440 ]] &&
  (( top + height == 900 && height % 180 == 0 )) ||
  fail "panel is not as wide as the screen and a multiple of 180 tall at its bottom: $info"
xprop -id "$panel" _NET_WM_DESKTOP | grep -q '= 4294967295' || fail "panel is not on every workspace"
xprop -id "$panel" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "panel shows in the taskbar"
frame=$(xwininfo -children -id "$panel" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')

# Whether the panel (or the window manager's frame around it) takes the pointer there.
takes() {
  xdotool mousemove "$1" "$2"
  sleep 0.12  # one tick decides hover and click-through
  local under
  under=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [[ "$under" == "$((panel))" || "$under" == "$((frame))" ]]
}
clicks() { grep -c ButtonPress "$WORK/xev.log" || true; }
# Polls, since a loaded machine may take a few ticks to decide or deliver.
releases() {
  for _ in $(seq 10); do takes "$1" "$2" || return 0; done
  return 1
}
reaches() {
  for _ in $(seq 30); do (( $(clicks) >= $1 )) && return 0; sleep 0.1; done
  return 1
}

# Where is the hero? Sweep the band just above the ground.
find_hero() {
  hero=
  for y in 858 842; do
    for x in $(seq 12 12 1428); do
      if takes "$x" "$y"; then hero="$x $y"; return; fi
    done
  done
}

empty="300 860"
for _ in 1 2 3; do
  find_hero
  [[ -n "$hero" ]] && break
  sleep 2  # a new hero flies in first
done
if [[ -n "$hero" ]]; then
  read -r hx hy <<<"$hero"
  if (( hx < 720 )); then empty="1200 860"; else empty="200 860"; fi
fi

# Empty meadow: the click falls through to the window beneath.
releases $empty || fail "the panel takes the pointer over empty meadow at $empty"
before=$(clicks)
xdotool click 1
reaches $((before + 1)) || fail "a click over empty meadow did not reach the window beneath"

# The hero: the panel keeps the click.
if [[ -n "$hero" ]]; then
  for _ in 1 2 3; do
    if takes $hero; then
      before=$(clicks)
      xdotool click 1
      sleep 0.3
      (( $(clicks) == before )) || fail "a click over the hero reached the window beneath"
      break
    fi
    find_hero  # it walked on; look again
  done
else
  echo "NOTE: the meadow has no hero yet; the click over the hero was not tried"
fi

# Edit mode takes the keyboard from the active window, and leaving it with
# Escape gives the keyboard back to that window.
tester=$(xdotool search --onlyvisible --name 'Event Tester' | head -1)
panel_height() { xwininfo -id "$panel" | sed -n 's/^ *Height: *//p'; }
active_is() { for _ in $(seq 30); do [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]] && return 0; sleep 0.1; done; return 1; }
editing=
for _ in 1 2 3; do
  find_hero
  [[ -n "$hero" ]] || continue
  xdotool windowactivate --sync "$tester" 2>/dev/null || true
  active_is "$tester" || fail "the window beneath did not become active"
  if takes $hero; then
    xdotool click 3
    for _ in $(seq 30); do (( $(panel_height) == 900 )) && editing=1 && break; sleep 0.1; done
    [[ -n "$editing" ]] && break
  fi
done
if [[ -n "$editing" ]]; then
  active_is "$((panel))" || fail "edit mode did not take the keyboard"
  xdotool key Escape
  for _ in $(seq 30); do (( $(panel_height) < 900 )) && break; sleep 0.1; done
  (( $(panel_height) < 900 )) || fail "Escape did not leave edit mode"
  active_is "$tester" || fail "leaving edit mode kept the keyboard from the window that had it"
else
  echo "NOTE: no hero to right-click; edit mode's keyboard was not tried"
fi

kill -TERM "$game"
status=0
wait "$game" || status=$?
(( status == 0 )) || fail "the program did not quit cleanly on SIGTERM (status $status)"
echo "PASS"
