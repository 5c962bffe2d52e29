#!/usr/bin/env bash
# The real program in play with nothing but the bare desktop beneath the
# meadow, where some window managers (mutter) once swallowed the presses on
# the hero: every right press on the hero, found by hovering, enters edit
# mode and Escape leaves it, also when the window manager holds the press
# back a while before it hands it on; a left press on the hero and a move upwards
# carries it; a right press over empty meadow falls through; the panel does
# not ask for attention beside the active window.
# Window managers: openbox mutter
set -euo pipefail
binary=$(readlink -f "$1")

source "$(dirname "$0")/desktop.bash"
desktop_display
read -r area_x area_y area_w area_h <<<"$(workarea)"
bottom=$((area_y + area_h))

# A window of the player's above the meadow, active as the panel maps: the
# panel must not ask for attention beside it. Nothing lies beneath the hero.
xev_window 1200x720+20+40
xdotool windowactivate --sync "$tester" 2>/dev/null || true

"$binary" >"$WORK/game.out" 2>&1 & game=$!
pids+=($game)
panel=$(panel_window) || fail "no meadow panel appeared"
sleep 3  # as a player would see it: settled, the hero walking

editing() { (( $(panel_height) == area_h )); }
wait_edit() { for _ in $(seq 80); do editing && return 0; sleep 0.1; done; return 1; }
wait_play() { for _ in $(seq 80); do editing || return 0; sleep 0.1; done; return 1; }
# Whether the panel (or a frame around it) has the pointer right now, so
# that a press the panel lost can be told from one that missed a hero who
# had walked on. The actions below ask it as they press.
pointed() {
  local at
  at=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [[ " $(frames_of "$panel") " == *" $((at)) "* ]] && took=1 || took=
}

# press WHAT ACTION: points at the hero and runs the action there, then
# check_WHAT, until the action pressed where the panel had the pointer. A
# second press in a run that the panel had but that did nothing fails the
# check (one is forgiven: on a loaded machine the hero may step away between
# the press and the question).
lost=0
press() {
  for _ in 1 2 3 4 5 6; do
    if ! point_at_hero; then sleep 1; continue; fi
    "$2"
    "check_$1" && return 0
    # A right press that went to the desktop may have opened its menu,
    # which would swallow the next press.
    xdotool key Escape
    if [[ -n "$took" ]] && (( ++lost == 2 )); then
      fail "$1: the panel had the pointer over the hero at $hero but the press did nothing, twice in this run"
    fi
  done
  fail "$1: no press found the hero in six tries"
}

# The hero's outline moves with its gait, so a point on its edge comes and
# goes from tick to tick: a press counts as taken only when the panel had
# the pointer just before and just after it.
around() {
  local before
  pointed
  before=$took
  "$@"
  pointed
  [[ -n "$before" ]] || took=
}
right() { around xdotool click 3; }
check_edit() { wait_edit; }
for round in 1 2 3 4; do
  press edit right
  xdotool key Escape
  wait_play || fail "round $round: Escape did not leave edit mode"
done

# Managers grab every press for themselves first and hand it on when they
# get round to it: a busy one, long after. One stopped a while must still
# hand the press to the panel, though the hero walks on meanwhile. (Not
# under mutter, which routes presses by its own copy of the input region:
# stopped, it keeps a stale one.)
held_back() {
  kill -STOP "$wm_pid"
  right
  sleep 3
  kill -CONT "$wm_pid"
}
if [[ "$wm" != mutter ]]; then
  press edit held_back
  xdotool key Escape
  wait_play || fail "Escape did not leave edit mode after a press the manager held back"
fi

# A drag upwards lifts the hero, and the panel grows to hold it.
lift() {
  around xdotool mousedown 1
  for _ in 1 2 3 4 5 6; do xdotool mousemove_relative -- 0 -30; sleep 0.05; done
}
check_drag() {
  local lifted=
  for _ in $(seq 20); do (( $(panel_height) > 180 )) && { lifted=1; break; }; sleep 0.05; done
  xdotool mouseup 1
  [[ -n "$lifted" ]]
}
press drag lift
for _ in $(seq 100); do (( $(panel_height) == 180 )) && break; sleep 0.1; done
(( $(panel_height) == 180 )) || fail "the hero let go of did not come back down to the ground"

# Away from the hero a right press goes to the desktop, not the panel.
find_hero
read -r hx _ <<<"${hero:-0 0}"
empty_x=$(( hx < area_x + area_w / 2 ? area_x + area_w - 240 : area_x + 240 ))
releases "$empty_x" $((bottom - 50)) || fail "the panel takes the pointer over empty meadow"
xdotool click 3
sleep 0.5
editing && fail "a right press over empty meadow reached the panel"

xprop -id "$panel" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION &&
  fail "the panel asks for attention: $(xprop -id "$panel" _NET_WM_STATE)"

kill -TERM "$game"
wait "$game" || fail "the program did not quit cleanly on SIGTERM"
echo "PASS"
