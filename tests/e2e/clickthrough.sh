#!/usr/bin/env bash
# The real program under its own X server and window manager: the panel lies
# along the bottom of the work area on every workspace, a click over empty
# meadow reaches the window beneath it, a click over the hero does not, edit
# mode takes the keyboard and gives it back (to the window that had it, or to
# none), the clicks still fall through afterwards, and SIGTERM quits it cleanly.
# Window managers: openbox icewm fluxbox
set -euo pipefail
binary=$(readlink -f "$1")

source "$(dirname "$0")/desktop.bash"
desktop_display
read -r area_x area_y area_w area_h <<<"$(workarea)"
bottom=$((area_y + area_h))

# A plain window under the panel that logs the clicks it gets.
xev_window 1400x560+20+300

"$binary" >"$WORK/game.out" 2>&1 & game=$!
pids+=($game)
panel=$(panel_window) || fail "no meadow panel appeared"

info=$(xwininfo -id "$panel")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
top=$(field 'Absolute upper-left Y')
height=$(field Height)
[[ "$(field 'Absolute upper-left X')" == "$area_x" && "$(field Width)" == "$area_w" ]] &&
  (( top + height == bottom && height % 180 == 0 )) ||
  fail "panel is not as wide as the work area ($area_x $area_y $area_w $area_h) and a multiple of 180 tall at its bottom: $info"
xprop -id "$panel" _NET_WM_DESKTOP | grep -q '= 4294967295' || fail "panel is not on every workspace"
xprop -id "$panel" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "panel shows in the taskbar"

clicks() { grep -c ButtonPress "$WORK/xev.log" || true; }
reaches() {
  for _ in $(seq 60); do (( $(clicks) >= $1 )) && return 0; sleep 0.1; done
  return 1
}

# A click over empty meadow falls through to the window beneath; one over the
# hero stays with the panel.
click_through() {
  local empty="$((area_x + 300)) $((bottom - 100))" before
  for _ in 1 2 3; do
    find_hero
    [[ -n "$hero" ]] && break
    sleep 2  # a new hero flies in first
  done
  if [[ -n "$hero" ]]; then
    read -r hx _ <<<"$hero"
    if (( hx < area_x + area_w / 2 )); then empty="$((area_x + area_w - 240)) $((bottom - 100))"; fi
  fi
  releases $empty || fail "$1: the panel takes the pointer over empty meadow at $empty"
  before=$(clicks)
  xdotool click 1
  reaches $((before + 1)) || fail "$1: a click over empty meadow did not reach the window beneath"
  if [[ -z "$hero" ]]; then
    echo "NOTE: the meadow has no hero yet; the click over the hero was not tried"
    return
  fi
  # The hero walks, and a loaded machine decides late: a click that fell
  # through is tried again, and one of five must stay with the panel.
  for _ in 1 2 3 4 5; do
    if takes $hero || point_at_hero; then
      before=$(clicks)
      xdotool click 1
      sleep 0.3
      (( $(clicks) == before )) && return
    fi
    [[ -n "$hero" ]] || return 0
  done
  fail "$1: no click over the hero stayed with the panel"
}

managed() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*#//; s/,/ /g'); do (( w == $1 )) && return 0; done
  return 1
}
active() {
  local id
  id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
  # Some managers leave a window that went named as active, or name one of
  # their own: only a window they manage counts.
  if [[ -n "$id" ]] && (( id != 0 )) && managed "$id"; then echo "$id"; else echo 0; fi
}
active_is() { for _ in $(seq 60); do (( $(active) == $1 )) && return 0; sleep 0.1; done; return 1; }
# Neither named active nor holding the keyboard.
let_go() {
  for _ in $(seq 60); do
    (( $(active) != panel && $(xdotool getwindowfocus 2>/dev/null || echo 0) != panel )) && return 0
    sleep 0.1
  done
  return 1
}

# A right click on the hero enters edit mode; answers false without a hero.
# Gives up after two whole sweeps without a hero, which take most of a minute.
enter_edit() {
  local unseen=0
  for _ in 1 2 3 4 5; do
    if ! point_at_hero; then
      [[ -z "$hero" ]] && (( ++unseen == 2 )) && return 1
      sleep 1
      continue
    fi
    xdotool click 3
    for _ in $(seq 80); do (( $(panel_height) == area_h )) && return 0; sleep 0.1; done
  done
  return 1
}
leave_edit() {
  xdotool key Escape
  for _ in $(seq 80); do (( $(panel_height) < area_h )) && return 0; sleep 0.1; done
  fail "$1: Escape did not leave edit mode"
}

click_through "at start"

# Edit mode takes the keyboard from the active window, and leaving it with
# Escape gives the keyboard back to that window.
xdotool windowactivate --sync "$tester" 2>/dev/null || true
active_is "$tester" || fail "the window beneath did not become active"
if enter_edit; then
  active_is "$panel" || fail "edit mode did not take the keyboard"
  leave_edit "with a window active before"
  active_is "$tester" || fail "leaving edit mode kept the keyboard from the window that had it"
  click_through "after edit mode"
else
  echo "NOTE: no hero to right-click; edit mode's keyboard was not tried"
fi

# Every press on the hero reaches the program: right presses in a row enter
# edit mode and leave it again (some managers' click-to-focus handling once
# swallowed most of them).
if [[ -n "$hero" ]]; then
  for round in 1 2 3; do
    enter_edit || fail "round $round: no right press on the hero entered edit mode"
    xdotool click 3
    for _ in $(seq 80); do (( $(panel_height) < area_h )) && break; sleep 0.1; done
    (( $(panel_height) < area_h )) || fail "round $round: a right press in edit mode did not leave it"
  done
fi

# With no window active before, leaving edit mode still lets the keyboard go.
kill "$xev"
for _ in $(seq 30); do (( $(active) != tester )) && break; sleep 0.1; done
if (( $(active) == 0 )) && enter_edit; then
  active_is "$panel" || fail "edit mode did not take the keyboard with no window active"
  leave_edit "with no window active before"
  let_go || fail "leaving edit mode with no window active before kept the keyboard on the panel" \
    "(active $(active), focus $(xdotool getwindowfocus 2>/dev/null), panel $panel)"
elif (( $(active) != 0 )); then
  echo "NOTE: $wm made $(active) active after the window beneath went; the case of none was not tried"
fi

kill -TERM "$game"
status=0
wait "$game" || status=$?
(( status == 0 )) || fail "the program did not quit cleanly on SIGTERM (status $status)"
echo "PASS"
