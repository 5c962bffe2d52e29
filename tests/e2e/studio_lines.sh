#!/usr/bin/env bash
# The studio's first state line in a few frozen modes, against the stage of a
# 1440 by 900 screen (1024 by 456 at 208, 222): each scene as it is staged.
# A frozen scene prints nothing more, and a run without a display prints
# nothing and fails with a message.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

# Keys in their sorted order; "active", "key" and "window" belong to the platform.
frame='"height":456,"heroX":%s,"heroY":%s,"key":_,"ledges":%s,"left":208,"menus":0,"mode":"%s"'
declare -A expected=(
  [meadow]='{"active":_,"caption":"","clicks":0,"drag":false,"drawing":false,"egg":"none","eggX":0,"eggY":0,'$(printf "$frame" 407 155 4 meadow)',"pass":true,"rock":true,"stones":0,"tool":0,"top":222,"width":1024,"window":_}'
  [tools]='{"active":_,"caption":"","clicks":0,"drag":false,"drawing":true,"egg":"none","eggX":0,"eggY":0,'$(printf "$frame" 407 155 4 tools)',"pass":false,"rock":true,"stones":0,"tool":2,"top":222,"width":1024,"window":_}'
  [input]='{"active":_,"caption":"","clicks":0,"drag":false,"drawing":false,"egg":"ground","eggX":744,"eggY":24,'$(printf "$frame" 420 24 1 input)',"pass":true,"rock":false,"stones":0,"tool":0,"top":222,"width":1024,"window":_}'
)

for mode in meadow tools input; do studio "$mode"; done
for mode in meadow tools input; do
  line=$(wait_line "$mode" '^\{' 15) || fail "$mode printed no state line"
  first=$(head -1 "$WORK/$mode.out")
  [[ "$(masked "$first")" == "${expected[$mode]}" ]] ||
    fail "$mode's first line is
  $(masked "$first")
not
  ${expected[$mode]}"
done

# Nothing changes in a frozen scene, so nothing more is printed.
sleep 1.5
(( $(wc -l <"$WORK/meadow.out") == 1 )) || fail "the frozen meadow printed more than one line"
(( $(wc -l <"$WORK/tools.out") == 1 )) || fail "the frozen tools scene printed more than one line"

# The stepped stills stage and report on the same stage.
for mode in egg wing; do
  studio "$mode"
  line=$(wait_line "$mode" '^\{' 20) || fail "$mode printed no state line"
  [[ "$line" == *"\"mode\":\"$mode\""* && "$line" == *'"left":208,'* && "$line" == *'"top":222,'* ]] ||
    fail "$mode's line is not on the stage: $line"
done

# No display: nothing on standard output, a message on standard error.
status=0
env -u DISPLAY "$binary" --studio meadow >"$WORK/nodisplay.out" 2>"$WORK/nodisplay.err" || status=$?
(( status != 0 )) || fail "a run without a display succeeded"
[[ ! -s "$WORK/nodisplay.out" ]] || fail "a run without a display printed on standard output"
[[ -s "$WORK/nodisplay.err" ]] || fail "a run without a display said nothing on standard error"
echo PASS
