#!/usr/bin/env bash
# The tray icon under a real tray host: a click opens the menu with the
# hero's card, its how-to-play entry opens the guide, which pages with the
# arrow keys and closes with Esc and Ctrl+W, and its quit entry, or Ctrl+Q
# while it is open, quits and saves. While there is no tray host the same
# icon sits in a small button at the top right of the screen and opens the
# same menu: a tray that quits brings the button, one that comes takes the
# icon back. A Wayland platform asked for still runs the meadow on X11.
set -euo pipefail
binary=$(readlink -f "$1")

source "$(dirname "$0")/desktop.bash"
desktop_display

save="$XDG_DATA_HOME/Pebblequill/Meadow.json"

# start_game [ENVIRONMENT...]
start_game() {
  env "$@" "$binary" >"$WORK/game.out" 2>"$WORK/game.err" & game=$!
  pids+=($game)
  window Pebblequill >/dev/null || fail "no meadow panel appeared"
}

start_trayer() {
  trayer --edge top --align right --widthtype pixel --width 120 --height 28 --SetDockType true \
    >/dev/null 2>&1 & trayer=$!
  pids+=($trayer)
  tray=
  for _ in $(seq 100); do
    tray=$(xdotool search --onlyvisible --class trayer 2>/dev/null | head -1 || true)
    [[ -n "$tray" ]] && return 0
    sleep 0.1
  done
  fail "trayer did not start"
}

stop_trayer() {
  kill "$trayer" 2>/dev/null || true
  wait "$trayer" 2>/dev/null || true
  for _ in $(seq 50); do xdotool search --onlyvisible --class trayer >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "trayer did not quit"
}

# The icon embedded in the tray: a window of ours inside trayer's; its size
# and absolute place in iw ih ix iy.
docked_icon() {
  local icon=
  for _ in $(seq 100); do
    icon=$(xwininfo -tree -id "$tray" 2>/dev/null | grep '"Pebblequill"' | head -1 || true)
    [[ -n "$icon" ]] && break
    sleep 0.1
  done
  [[ -n "$icon" ]] || return 1
  # "  0x60000a "Pebblequill": (...)  22x26+0+0  +1417+1": size, then absolute place.
  read -r iw ih ix iy < <(sed -E 's/.* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+(-?[0-9]+)\+(-?[0-9]+).*/\1 \2 \3 \4/' <<<"$icon")
}
click_icon() { xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1; }

# The fallback button, once shown: its id in button, its xwininfo in binfo.
fallback_button() {
  button=
  for _ in $(seq 100); do
    for id in $(xdotool search --all --onlyvisible --pid "$game" --name '^Pebblequill tray$' 2>/dev/null || true); do
      binfo=$(xwininfo -id "$id" 2>/dev/null) || continue
      [[ "$(sed -n 's/^ *Width: *//p' <<<"$binfo")" == 30 ]] && { button=$id; return 0; }
    done
    sleep 0.1
  done
  return 1
}
no_fallback_button() {
  for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "$game" --name '^Pebblequill tray$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# The newest visible pop-up of ours that is at least as wide as the card.
find_menu() {
  menu=
  for _ in $(seq 60); do
    for id in $(xdotool search --onlyvisible --pid "$game" 2>/dev/null || true); do
      local info w
      info=$(xwininfo -id "$id" 2>/dev/null) || continue
      w=$(sed -n 's/^ *Width: *//p' <<<"$info")
      grep -q 'Override Redirect State: yes' <<<"$info" || continue
      (( w >= 318 )) && { menu=$id; menu_info=$info; return 0; }
    done
    sleep 0.1
  done
  return 1
}
menu_closes() {
  for _ in $(seq 50); do xwininfo -id "$menu" 2>/dev/null | grep -q 'IsViewable' || return 0; sleep 0.1; done
  return 1
}
geometry() { sed -n "s/^ *$1: *//p" <<<"$menu_info"; }
quits() {
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || return 0; sleep 0.05; done
  return 1
}

# --- With a tray host ---
start_trayer
start_game
docked_icon || fail "the icon was not embedded in the tray"
click_icon
find_menu || fail "a click on the tray icon opened no menu"
sleep 0.3
shot statusitem-menu
xdotool key Escape
menu_closes || fail "Esc did not close the menu"
xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 3
find_menu || fail "a right click on the tray icon opened no menu of ours"

# The entries below the card: the guide, then quit, each about one line tall.
open_guide() {
  click_icon
  find_menu || fail "a click on the tray icon opened no menu"
  local mx my mh
  mx=$(geometry 'Absolute upper-left X'); my=$(geometry 'Absolute upper-left Y'); mh=$(geometry Height)
  xdotool mousemove $((mx + 60)) $((my + mh - 44)) click 1
  window "Pebblequill · 玩法说明" >/dev/null || fail "the guide did not open from the menu"
  guide=$(xdotool search --onlyvisible --name '^Pebblequill · 玩法说明$' | head -1)
  xdotool windowactivate --sync "$guide" 2>/dev/null || true
}
guide_closes() {
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^Pebblequill · 玩法说明$' >/dev/null 2>&1 || return 0; sleep 0.1; done
  return 1
}
xdotool key Escape  # the menu from the first click
open_guide
xdotool key Right Left Right
shot statusitem-guide
xdotool key Escape
guide_closes || fail "Esc did not close the guide"
open_guide
xdotool key ctrl+w
guide_closes || fail "Ctrl+W did not close the guide"
open_guide
xdotool key ctrl+shift+w
guide_closes || fail "Ctrl+Shift+W did not close the guide"

click_icon
find_menu || fail "the menu did not open a second time"
mx=$(geometry 'Absolute upper-left X'); my=$(geometry 'Absolute upper-left Y'); mh=$(geometry Height)
xdotool mousemove $((mx + 60)) $((my + mh - 16)) click 1
quits || fail "退出 Pebblequill did not quit"
[[ -s "$save" ]] || fail "quitting saved nothing"

# --- A tray that quits and comes back while the meadow runs ---
start_game
docked_icon || fail "the icon was not embedded in the tray at the second start"
stop_trayer
fallback_button || fail "no fallback button once the tray quit"
bx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$binfo")
by=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$binfo")
(( bx > 1300 && by < 40 )) || fail "the fallback button is not at the top right: $bx,$by"
xprop -id "$button" _NET_WM_DESKTOP | grep -q '= 4294967295' || fail "the fallback button is not on every workspace"
xdotool mousemove $((bx + 15)) $((by + 12)) click 1
find_menu || fail "the fallback button opened no menu"
shot statusitem-fallback
xdotool key Escape
start_trayer
docked_icon || fail "the icon did not dock in the tray that came back"
no_fallback_button || fail "the fallback button stayed beside the tray that came back"
click_icon
find_menu || fail "a click on the icon back in the tray opened no menu"
saved=$(stat -c %y "$save")
xdotool key ctrl+q
quits || fail "Ctrl+Q with the menu open did not quit"
[[ "$(stat -c %y "$save")" != "$saved" ]] || fail "Ctrl+Q with the menu open saved nothing"

# --- Started without a tray that comes later, with Wayland asked for ---
stop_trayer
start_game QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none
fallback_button || fail "no fallback button without a tray host"
[[ $(grep -c 'needs X11' "$WORK/game.err") == 1 ]] || fail "running on X11 in place of Wayland was not said once"
start_trayer
docked_icon || fail "the icon did not dock in a tray that came after the start"
no_fallback_button || fail "the fallback button stayed once a tray came"
kill -TERM "$game"
quits || fail "SIGTERM did not quit"
echo "status item: tray, menu, guide, Ctrl+Q, fallback button and a tray's coming and going work"
