#!/usr/bin/env bash
# The edit-mode tool bar under a real pointer: on the "input" stage a right
# click on the hero turns edit mode on, a click on a tool's button chooses
# that tool, a click between buttons does nothing, and "完成" leaves.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

# The bar on the studio's stage is (229, 365, 566, 74); its buttons' middles are 402 up.
button() { local i=$1; echo "$((229 + 10 + 64 * i + (i >= 5 ? 13 : 0) + (i == 7 ? 43 : 30)))"; }

studio input
wait_line input '^\{' 15 >/dev/null || fail "no state line"
panel=$(window Pebblequill) || fail "no meadow panel"

# The hero stands at (420, 24); a right click on it turns edit mode on.
mark input; move 420 45
wait_line input '"pass":false' 5 >/dev/null || fail "the hero did not take the pointer"
under $panel || fail "the panel is not under the pointer over the hero"
mark input; xdotool click 3
wait_line input '"drawing":true' 5 >/dev/null || fail "a right click on the hero did not turn edit mode on"
line=$(tail -1 "$WORK/input.out")
[[ "$(value "$line" tool)" == 0 ]] || fail "edit mode did not start with the grass tool: $line"

# The move tool's button (slot 3), then the stone drop's (slot 2).
for slot in 3 2; do
  mark input; move "$(button $slot)" 402; xdotool click 1
  wait_line input "\"drawing\":true,.*\"tool\":$slot," 5 >/dev/null || fail "a click on button $slot did not choose its tool"
done

# Between the buttons (the separator) nothing changes; the tool stays.
mark input; move 564 402; xdotool click 1
sleep 0.5
line=$(tail -1 "$WORK/input.out")
[[ "$(value "$line" tool)" == 2 && "$(value "$line" drawing)" == true ]] || fail "a click between buttons changed something: $line"

# "完成" (slot 7) leaves edit mode.
mark input; move "$(button 7)" 402; xdotool click 1
wait_line input '"drawing":false' 5 >/dev/null || fail "a click on the done button did not leave edit mode"
line=$(tail -1 "$WORK/input.out")
[[ "$(value "$line" tool)" == 2 ]] || fail "leaving edit mode lost the tool: $line"
echo PASS
