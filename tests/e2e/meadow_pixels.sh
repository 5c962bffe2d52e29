#!/usr/bin/env bash
# The meadow reaches the screen through its own window inside the panel:
# with a compositing manager, a picture of the screen shows the ground along
# the panel's bottom (not the backdrop through a transparent panel) as the
# meadow starts, after it was tucked away and brought back, while the hero
# is carried (the panel grown to the screen's height, the hero under the
# pointer) and after it was let go.
# Window managers: openbox mutter
set -euo pipefail
binary=$(readlink -f "$1")
snap=${SNAP:-$(dirname "$binary")/../../tools/snap/snap}
[[ -x "$snap" ]] || { echo "FAIL: no snap tool at $snap (set SNAP)" >&2; exit 1; }

source "$(dirname "$0")/desktop.bash"
desktop_display
[[ "$wm" == mutter ]] || { xcompmgr >/dev/null 2>&1 & pids+=($!); }
read -r area_x area_y area_w area_h <<<"$(workarea)"
bottom=$((area_y + area_h))
xdotool mousemove $((area_x + area_w / 2)) "$area_y"

"$binary" >"$WORK/game.out" 2>&1 & game=$!
pids+=($game)
panel=$(panel_window) || fail "no meadow panel appeared"
sleep 3

# A picture of the screen as binary PPM: "P6", the size and 255 on three
# lines, then three bytes a pixel.
picture() {
  "$snap" "$WORK/screen.ppm" || fail "snap could not take a picture"
  header=$(head -3 "$WORK/screen.ppm" | wc -c)
  width=$(sed -n 2p "$WORK/screen.ppm" | cut -d' ' -f1)
}
# pixels X Y COUNT: the red, green and blue of COUNT pixels from (X, Y), a
# pixel a line.
pixels() {
  od -An -v -tu1 -j $((header + ($2 * width + $1) * 3)) -N $(($3 * 3)) "$WORK/screen.ppm" |
    tr -s ' \n' '\n\n' | grep . | paste -d' ' - - -
}
# differing X Y COUNT: how many of those pixels differ from the backdrop,
# read above the panel.
differing() {
  local backdrop
  backdrop=$(pixels $((area_x + area_w / 2)) $((area_y + 4)) 1)
  pixels "$@" | grep -cvx "$backdrop" || true
}
# ground WHEN: the row just above the bottom is the meadow's soil nearly
# everywhere.
ground() {
  picture
  local shown
  shown=$(differing "$area_x" $((bottom - 3)) "$area_w")
  (( shown * 100 >= area_w * 95 )) ||
    fail "$1: only $shown of $area_w pixels above the bottom show the meadow"
}
# Our own window inside the panel covers it.
covered() {
  local size child
  size=$(xwininfo -id "$panel" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd x)
  child=$(xwininfo -children -id "$panel" | grep -c " ${size}+0+0 " || true)
  (( child == 1 )) || fail "$1: no window of the panel's size ($size) inside it: $(xwininfo -children -id "$panel")"
}
shown() { xwininfo -id "$panel" 2>/dev/null | grep -q 'Map State: IsViewable'; }

covered "at the start"
ground "at the start"

wmctrl -i -c "$panel"
for _ in $(seq 50); do shown || break; sleep 0.1; done
shown && fail "the close request left the meadow on screen"
timeout 20 "$binary" >"$WORK/second.out" 2>&1 || fail "the second start failed"
for _ in $(seq 50); do shown && break; sleep 0.1; done
shown || fail "the second start did not bring the meadow back"
sleep 1
ground "brought back"

# Carried: the hero under the pointer, well above the ground. The hero may
# step away between the hover and the press on a loaded machine: tries again.
carry() {
  for _ in 1 2 3 4 5 6; do
    point_at_hero || { sleep 1; continue; }
    xdotool mousedown 1
    for _ in $(seq 8); do xdotool mousemove_relative -- 0 -30; sleep 0.05; done
    for _ in $(seq 40); do (( $(panel_height) == area_h )) && return 0; sleep 0.05; done
    xdotool mouseup 1
    sleep 1
  done
  return 1
}
carry || fail "no press on the hero carried it, in six tries"
sleep 0.5
read -r px py <<<"$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd' ')"
covered "carried"
ground "carried"
hero_pixels=0
for dy in -4 -2 0 2 4; do hero_pixels=$((hero_pixels + $(differing $((px - 4)) $((py + dy)) 9))); done
xdotool mouseup 1
(( hero_pixels >= 20 )) || fail "carried: only $hero_pixels of 45 pixels about the pointer show the hero"

for _ in $(seq 100); do (( $(panel_height) == 180 )) && break; sleep 0.1; done
(( $(panel_height) == 180 )) || fail "the hero let go of did not come back down to the ground"
sleep 0.5
covered "let go"
ground "let go"

kill -TERM "$game"
wait "$game" || fail "the program did not quit cleanly on SIGTERM"
echo "PASS"
