# Shared by the end-to-end scripts (sourced, not run): an X server of 1440 by
# 900 with a window manager, studio runs whose state lines land in files, and
# bounded waits. Every process started here is killed on exit; a failure
# shows the *.out and *.err files of $WORK.
#
# PQ_WM names the window manager: openbox (the default), icewm, fluxbox,
# xfwm4, mutter or kwin_x11.

# An X server on a display of its own (several scripts run at once), a clean
# home and no session bus of the user's, then the window manager.
desktop_display() {
  WORK=$(mktemp -d)
  pids=()
  trap finish EXIT
  # A command that stops the script under set -e says which it was.
  trap 'fail "line $LINENO: $BASH_COMMAND failed"' ERR
  mkdir -m 700 "$WORK/run"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS DISPLAY
  export HOME="$WORK" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/run" WORK
  Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 & pids+=($!)
  for _ in $(seq 100); do [[ -s "$WORK/display" ]] && break; sleep 0.1; done
  [[ -s "$WORK/display" ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -1 "$WORK/display")"
  wm=${PQ_WM:-openbox}
  command -v "$wm" >/dev/null || { echo "FAIL: window manager $wm is not installed" >&2; exit 1; }
  local run=("$wm")
  case "$wm" in
    openbox | icewm) ;;
    fluxbox)
      # Its style calls fbsetbg, which without a wallpaper setter puts up a
      # message window that would be the active window: a silent one.
      mkdir -p "$WORK/bin"
      printf '#!/bin/sh\nexit 0\n' >"$WORK/bin/fbsetbg"
      chmod +x "$WORK/bin/fbsetbg"
      run=(env PATH="$WORK/bin:$PATH" fluxbox) ;;
    xfwm4) private_bus; run+=(--compositor=on) ;;
    mutter) private_bus; run+=(--x11 --replace --sm-disable) ;;
    kwin_x11) private_bus; run+=(--replace) ;;
    *) echo "FAIL: unknown window manager $wm" >&2; exit 1 ;;
  esac
  "${run[@]}" >"$WORK/wm.log" 2>&1 & wm_pid=$!
  pids+=($wm_pid)
  # A manager names itself before it manages windows: a window mapped in
  # that gap stays unmapped. The work area is set once it has got that far
  # (kwin sets none).
  local ready=
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      { [[ "$wm" == kwin_x11 ]] || xprop -root _NET_WORKAREA 2>/dev/null | grep -q =; } && { ready=1; break; }
    sleep 0.1
  done
  [[ -n "$ready" ]] || { echo "FAIL: $wm did not start" >&2; cat "$WORK/wm.log" >&2; exit 1; }
  case "$wm" in xfwm4 | mutter) sleep 1 ;; kwin_x11) sleep 3 ;; esac  # they go on setting up a while
}

# On exit: every process started here is ended, and the files go. A stopped
# one (a script may stop the window manager a while) is continued, and one
# that has not ended after a few seconds (a window manager caught between its
# shutdown and the X server's end) is killed, so that no run hangs.
finish() {
  local all=("${pids[@]}" $(jobs -p)) p killer
  for p in "${all[@]}"; do kill "$p" 2>/dev/null || true; kill -CONT "$p" 2>/dev/null || true; done
  (sleep 5; kill -KILL "${all[@]}") >/dev/null 2>&1 & killer=$!
  wait "${all[@]}" 2>/dev/null || true
  kill "$killer" 2>/dev/null || true
  rm -rf "$WORK"
}

# A session bus of this run's own, for the managers that cannot do without one.
private_bus() {
  dbus-daemon --session --nofork --print-address=4 4>"$WORK/bus" >/dev/null 2>&1 & pids+=($!)
  for _ in $(seq 50); do [[ -s "$WORK/bus" ]] && break; sleep 0.1; done
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus")
}

# The work area of the first workspace as "x y width height", the whole
# screen when the manager sets none.
workarea() {
  if xprop -root _NET_WORKAREA | grep -q =; then
    xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4
  else
    echo "0 0 $(xwininfo -root | sed -n 's/^ *Width: *//p') $(xwininfo -root | sed -n 's/^ *Height: *//p')"
  fi
}

# xev_window GEOMETRY: a plain window of the player's that logs the clicks it
# gets to $WORK/xev.log; sets xev (its pid) and tester (its window), or fails.
xev_window() {
  xev -geometry "$1" -event button >"$WORK/xev.log" 2>&1 & xev=$!
  pids+=($xev)
  tester=
  for _ in $(seq 50); do
    tester=$(xdotool search --onlyvisible --name 'Event Tester' 2>/dev/null | head -1 || true)
    [[ -n "$tester" ]] && return 0
    sleep 0.1
  done
  fail "the player's window did not appear"
}

fail() {
  echo "FAIL: $*" >&2
  for f in "$WORK"/*.out "$WORK"/*.err; do [[ -f "$f" ]] && { echo "--- $f:" >&2; cat "$f" >&2; }; done
  exit 1
}

# studio MODE: starts a run; its lines go to $WORK/MODE.out, its pid to studio_pid.
studio() {
  : >"$WORK/$1.out"
  marked=0
  "$binary" --studio "$1" >"$WORK/$1.out" 2>"$WORK/$1.err" & studio_pid=$!
  pids+=($studio_pid)
}

# mark MODE: wait_line looks only at the lines printed after this.
marked=0
mark() { marked=$(wc -l <"$WORK/$1.out"); }

# wait_line MODE PATTERN [SECONDS]: the last line after the mark matching an
# extended regular expression, once one has been printed.
wait_line() {
  local line
  for _ in $(seq $(( ${3:-10} * 20 ))); do
    line=$(tail -n +$((marked + 1)) "$WORK/$1.out" 2>/dev/null | grep -E -- "$2" | tail -1 || true)
    [[ -n "$line" ]] && { echo "$line"; return 0; }
    sleep 0.05
  done
  return 1
}

# window TITLE: the id of our window of that exact title and of the window
# manager's frame around it, once it is shown (as "id frame").
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || return 1
  echo "$id $(xwininfo -children -id "$id" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
}

# The meadow panel's window, once it is shown.
panel_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Pebblequill$' 2>/dev/null | head -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# frames_of ID: the window and every window the manager put around it, up
# to the root's child, in decimal.
frames_of() {
  local id=$(( $1 )) tree root parent
  while :; do
    echo -n "$id "
    tree=$(xwininfo -children -id "$id" 2>/dev/null) || break
    root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    [[ -n "$parent" ]] && (( parent != root )) || break
    id=$(( parent ))
  done
  echo
}

# under IDS...: waits until the pointer is over one of these windows (the
# window manager applies a changed input region a moment later).
under() {
  local at id
  for _ in $(seq 100); do
    at=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
    for id in "$@"; do (( at == id )) && return 0; done
    sleep 0.05
  done
  return 1
}

# The value of an integer or Boolean key of a state line.
value() { sed -n "s/.*\"$2\":\\([^,}]*\\).*/\\1/p" <<<"$1"; }

# A state line without the keys that belong to the platform.
masked() { sed -E 's/"(active|key)":(true|false)/"\1":_/g; s/"window":[0-9]+/"window":_/' <<<"$1"; }

# World points (y up) to screen pixels on the studio's 1024 by 456 stage,
# which sits at (208, 222) on this screen; move puts the pointer there.
at() { echo "$((208 + $1)) $((222 + 456 - $2))"; }
move() { xdotool mousemove $(at "$1" "$2"); }

# shot NAME: a picture of the whole screen as $SHOTS/NAME.png, for review.
shot() {
  [[ -n "${SNAP:-}" && -n "${SHOTS:-}" ]] || return 0
  mkdir -p "$SHOTS"
  "$SNAP" "$SHOTS/$1.png" >/dev/null 2>&1 || echo "note: no picture $1" >&2
}

# The hero, found by hovering as a player would: the panel takes the pointer
# only over the hero. These need $panel, $area_x, $area_w and $bottom.

# Whether the panel, or any window the manager put around it, takes the
# pointer there.
takes() {
  xdotool mousemove "$1" "$2"
  sleep 0.12  # one tick decides hover and click-through
  local at
  at=$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [[ " $(frames_of "$panel") " == *" $((at)) "* ]]
}

# Whether the panel lets the pointer through there; polls, since a loaded
# machine may take a few ticks to decide.
releases() {
  for _ in $(seq 10); do takes "$1" "$2" || return 0; done
  return 1
}

panel_height() { xwininfo -id "$panel" | sed -n 's/^ *Height: *//p'; }

# Where is the hero? Sweep the band just above the ground, near where the
# hero was last seen first, since a whole sweep takes many seconds; then
# take the middle of what the panel takes there, so that a step of the
# hero's does not leave the point off its edge.
last_x=
find_hero() {
  hero=
  local x y end xs left=$((area_x + 12)) right=$((area_x + area_w - 12))
  xs=$(seq "$left" 12 "$right")
  if [[ -n "$last_x" ]]; then
    xs="$(seq $((last_x - 144 > left ? last_x - 144 : left)) 12 $((last_x + 144 < right ? last_x + 144 : right))) $xs"
  fi
  for y in $((bottom - 42)) $((bottom - 58)); do
    for x in $xs; do
      takes "$x" "$y" || continue
      end=$x
      for _ in 1 2 3 4 5 6 7 8; do takes $((end + 6)) "$y" && end=$((end + 6)) || break; done
      last_x=$(( (x + end) / 2 ))
      hero="$last_x $y"
      return
    done
  done
}
# Puts the pointer where the panel takes it over the hero, looking a little
# to either side of the sweep's middle, since the hero walks on while the
# sweep goes on; answers false when there is no hero to point at.
point_at_hero() {
  local hx hy dx
  find_hero
  [[ -n "$hero" ]] || return 1
  read -r hx hy <<<"$hero"
  for dx in 0 -8 8 -16 16 -24 24 -32 32; do
    takes $((hx + dx)) "$hy" && { hero="$((hx + dx)) $hy"; return 0; }
  done
  return 1
}
