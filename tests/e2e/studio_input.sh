#!/usr/bin/env bash
# The "input" stage driven from outside: the pointer over the hero makes the
# panel take clicks and shows the line's name, a click on empty sky reaches
# the backdrop, the egg can be lifted and carried, the hero dragged, and a
# right click on the hero turns edit mode on.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

# Each step below changes the state, so each waits for a new line.

studio input
wait_line input '^\{' 15 >/dev/null || fail "no state line"
panel=$(window Pebblequill) || fail "no meadow panel"
sky=$(window "Pebblequill Studio") || fail "no backdrop"

# Over the hero (420, 24): the panel takes the pointer and names the line.
mark input; move 420 45
wait_line input '"caption":"青柚".*"pass":false' 5 >/dev/null || fail "the hero did not take the pointer"

# Empty sky: the panel lets the click through to the backdrop.
mark input; move 100 350
wait_line input '"caption":"".*"pass":true' 5 >/dev/null || fail "the panel kept the pointer over the sky"
under $sky || fail "the sky is not under the pointer"
mark input; xdotool click 1
wait_line input '"clicks":1,' 5 >/dev/null || fail "a click on the sky did not reach the backdrop"

# The egg (744, 24), pressed 16 points above its bottom and carried up by 100.
mark input; move 744 40
wait_line input '"clicks":1,.*"pass":false' 5 >/dev/null || fail "the egg did not take the pointer"
under $panel || fail "the panel is not under the pointer over the egg"
mark input; xdotool mousedown 1
move 744 80
move 744 140
wait_line input '"egg":"held","eggX":744,"eggY":124,' 5 >/dev/null || fail "the held egg did not follow the pointer"
mark input; xdotool mouseup 1
wait_line input '"egg":"falling"' 5 >/dev/null || fail "the egg let go high up is not falling"
line=$(tail -1 "$WORK/input.out")
[[ "$(value "$line" clicks)" == 1 ]] || fail "presses on the egg reached the backdrop: $line"

# The hero, pressed 21 points above its feet and dragged to (492, 118).
mark input; move 420 45
wait_line input '"egg":"falling".*"heroX":420,.*"pass":false' 5 >/dev/null || fail "the hero did not take the pointer again"
under $panel || fail "the panel is not under the pointer over the hero"
mark input; xdotool mousedown 1
move 450 80
mark input; move 492 118
wait_line input '"drag":true,.*"heroX":492,"heroY":97,' 5 >/dev/null || fail "the dragged hero did not follow the pointer"
mark input; xdotool mouseup 1
wait_line input '"drag":false,.*"heroX":492,"heroY":97,' 5 >/dev/null || fail "the drag did not end where it was let go"

# A right click on the hero, which hovers where it was let go, under the pointer.
wait_line input '"drag":false,.*"heroX":492,.*"pass":false' 5 >/dev/null || fail "the hero did not take the pointer after the drag"
under $panel || fail "the panel is not under the pointer over the dragged hero"
mark input; xdotool click 3
wait_line input '"drawing":true' 5 >/dev/null || fail "a right click on the hero did not turn edit mode on"
line=$(tail -1 "$WORK/input.out")
[[ "$(value "$line" clicks)" == 1 ]] || fail "clicks on the panel reached the backdrop: $line"
echo PASS
