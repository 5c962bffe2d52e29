#!/usr/bin/env bash
# An egg goes from one meadow to another: in the first, a right click on the
# egg opens its menu, "赠送龙蛋…" and a typed file name build the image behind
# the progress dialog and the success notice comes up, and the egg is gone
# from the save. The image is unpacked with bsdtar; a second start forwards
# its gift file to the second meadow, which claims it on "领取" and saves the
# egg. Claiming the same file again is refused.
set -euo pipefail
binary=$(readlink -f "$1")
build=$(cd "$(dirname "$binary")/../.." && pwd)
source "$(dirname "$0")/desktop.bash"
desktop_display

# Gifts are given only from a sealed application folder.
cmake --install "$build" --prefix "$WORK/app" >/dev/null || fail "installing the application folder failed"
app="$WORK/app/bin/pebblequill"

# meadow NAME [FILE]: a run with a save and runtime folder of its own.
meadow() {
  mkdir -p "$WORK/$1/data/Pebblequill" && mkdir -m 700 -p "$WORK/$1/run"
  XDG_DATA_HOME="$WORK/$1/data" XDG_RUNTIME_DIR="$WORK/$1/run" "$app" "${@:2}" >>"$WORK/$1.out" 2>>"$WORK/$1.err" &
  launched=$!
  pids+=($launched)
}
save_of() { echo "$WORK/$1/data/Pebblequill/Meadow.json"; }
panel_of() {
  for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "$1" --name '^Pebblequill$' 2>/dev/null | head -1 && return 0
    sleep 0.1
  done
  return 1
}
quits() {
  kill -TERM "$1"
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$1" 2>/dev/null
}
# dialog TITLE: waits for our window of that title and gives it the keyboard.
dialog() {
  local id=
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || return 1
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  sleep 0.3
}
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
eggs() { grep -o '"egg":{' "$1" | wc -l || true; }

# A meadow with a hero, saved by its quit; the first gets an egg on the grass at x 700.
meadow start
panel_of "$launched" >/dev/null || fail "the first run showed no panel"
sleep 2
quits "$launched" || fail "the first run did not quit"
grep -q '"brood"' "$(save_of start)" && fail "the fresh meadow already has a brood"
brood='"brood":{"egg":{"x":700,"y":24,"vy":0,"place":"ground"},"act":"idle","elapsed":0,"firstMeal":true,"layingReady":false,"brokenX":0,"brokenY":0,"fragments":0,"witnesses":[],"digX":0,"returning":false},'
mkdir -p "$WORK/a/data/Pebblequill" "$WORK/b/data/Pebblequill"
sed "s/\"world\":{/\"world\":{$brood/" "$(save_of start)" >"$(save_of a)"
cp "$(save_of start)" "$(save_of b)"

# The giver: a right click on the egg, then the menu's last item.
meadow a
giver=$launched
panel=$(panel_of "$giver") || fail "the giving meadow showed no panel"
eval "$(xwininfo -id "$panel" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/px=\1/p; s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/py=\1/p; s/^ *Height: *\([0-9]*\)/ph=\1/p')"
ex=$((px + 700)); ey=$((py + ph - 24 - 23))
frame=$(xwininfo -children -id "$panel" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
xdotool mousemove "$ex" "$ey"
under "$panel" "$frame" || fail "the panel did not take the pointer over the egg"
xdotool click 3
sleep 0.5
shot gift_menu
xdotool key Up Return
dialog "制作龙蛋安装包" || fail "no save dialog after choosing the gift item"
mkdir -p "$WORK/out"
xdotool key ctrl+a
xdotool type --delay 5 "$WORK/out/gift.iso"
shot gift_save_dialog
xdotool key Return
for _ in $(seq 300); do [[ -f "$WORK/out/gift.iso" ]] && break; sleep 0.1; done
[[ -f "$WORK/out/gift.iso" ]] || fail "no gift image was written"
sleep 0.5
shot gift_saved
xdotool key Escape
sleep 0.5
kill -0 "$giver" || fail "the giving meadow ended"
(( $(eggs "$(save_of a)") == 0 )) || fail "the egg is still in the giving meadow's save"
grep -q '"sent":\["' "$(save_of a)" || fail "the giving meadow does not remember the sent gift"
quits "$giver" || fail "the giving meadow did not quit"

# The friend: a running meadow, then a second start that forwards the gift file.
mkdir -p "$WORK/image"
bsdtar -xf "$WORK/out/gift.iso" -C "$WORK/image" || fail "bsdtar could not unpack the image"
gift="$WORK/image/龙蛋礼物.pquill"
[[ -f "$gift" ]] || fail "the image holds no gift file"
meadow b
friend=$launched
panel_of "$friend" >/dev/null || fail "the receiving meadow showed no panel"
meadow b "$gift"
dialog "领取这枚龙蛋？" || fail "no claim dialog after the second start"
shot gift_claim
xdotool key Return
dialog "龙蛋已到家" || fail "no notice that the egg arrived"
shot gift_arrived
xdotool key Return
(( $(eggs "$(save_of b)") == 1 )) || fail "the receiving meadow's save holds no egg"
grep -q '"received":\["' "$(save_of b)" || fail "the receiving meadow does not remember the claim"
quits "$friend" || fail "the receiving meadow did not quit"

# Once the egg has hatched and gone, the same file again is refused.
sed -i 's/"egg":{[^}]*},//' "$(save_of b)"
(( $(eggs "$(save_of b)") == 0 )) || fail "the egg could not be taken out of the save"
meadow b "$gift"
again=$launched
dialog "龙蛋礼物" || fail "claiming the same file again showed no refusal"
shot gift_duplicate
xdotool key Return
gone "龙蛋礼物" || fail "the refusal did not close"
quits "$again" || fail "the meadow did not quit after the refusal"
(( $(eggs "$(save_of b)") == 0 )) || fail "a second claim of the same file brought an egg"
echo "PASS"
