#!/usr/bin/env bash
# Hostile things at the save path: at start-up each gives the read-only run
# with its warning, the program stays responsive and quits promptly on
# SIGTERM, and the thing is left as it was. Swapped in while a run plays, each
# makes the next save fail with a log line while the run goes on.
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

kinds=(fifo fifo_link zero_link oversized folder)
# A read-only permission means nothing to root.
(( EUID != 0 )) && kinds+=(unreadable)

# put_kind KIND PATH: puts that kind of thing at the path.
put_kind() {
  case $1 in
    fifo) mkfifo "$2" ;;
    fifo_link) mkfifo "$2.fifo" && ln -s "$2.fifo" "$2" ;;
    zero_link) ln -s /dev/zero "$2" ;;
    oversized) cp "$WORK/good.json" "$2" && truncate -s 40M "$2" ;;
    folder) mkdir "$2" ;;
    unreadable) cp "$WORK/good.json" "$2" && chmod 000 "$2" ;;
  esac
}

# What is at the path, to tell it was left alone.
describe() { stat -c '%F %s %a' "$1"; readlink "$1" || true; }

# launch NAME: a run with a save folder and runtime folder of its own.
launch() {
  mkdir -p "$WORK/$1/data/Pebblequill" && mkdir -m 700 -p "$WORK/$1/run"
  XDG_DATA_HOME="$WORK/$1/data" XDG_RUNTIME_DIR="$WORK/$1/run" "$binary" >"$WORK/$1.out" 2>"$WORK/$1.err" &
  launched=$!
  pids+=($launched)
}
save_of() { echo "$WORK/$1/data/Pebblequill/Meadow.json"; }

# Our visible windows of that name (the panel, and the warning).
shown() { xdotool search --all --onlyvisible --pid "$1" --name '^Pebblequill$' 2>/dev/null | wc -l || true; }

wait_shown() {
  for _ in $(seq 100); do (( $(shown "$1") >= $2 )) && return 0; sleep 0.1; done
  return 1
}

# quits PID: SIGTERM ends the run within 3 s with status 0.
quits() {
  kill -TERM "$1"
  for _ in $(seq 30); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && return 1
  local status=0
  wait "$1" || status=$?
  (( status == 0 ))
}

# A good save, written by a run's quit save.
launch first
wait_shown "$launched" 1 || fail "the first run showed no panel"
quits "$launched" || fail "the first run did not quit on SIGTERM"
cp "$(save_of first)" "$WORK/good.json"

for kind in "${kinds[@]}"; do
  save=$(save_of "$kind")
  mkdir -p "$(dirname "$save")"
  put_kind "$kind" "$save"
  before=$(describe "$save")
  launch "$kind"
  wait_shown "$launched" 2 || fail "$kind: no read-only warning beside the panel"
  quits "$launched" || fail "$kind: the run did not quit promptly on SIGTERM"
  [[ "$(describe "$save")" == "$before" ]] || fail "$kind: the save path was changed"
done

# Mid-run: every run starts from the good save; the thing replaces it before
# the first periodic save, 15 s after start-up.
declare -A running
for kind in "${kinds[@]}"; do
  name="late_$kind"
  save=$(save_of "$name")
  mkdir -p "$(dirname "$save")"
  cp "$WORK/good.json" "$save"
  launch "$name"
  running[$kind]=$launched
done
for kind in "${kinds[@]}"; do
  wait_shown "${running[$kind]}" 1 || fail "$kind: the run with a good save showed no panel"
  n=$(shown "${running[$kind]}"); (( n == 1 )) || fail "$kind: a good save gave a read-only run ($n windows)"
  save=$(save_of "late_$kind")
  rm "$save"
  put_kind "$kind" "$save"
done
for kind in "${kinds[@]}"; do
  logged=
  for _ in $(seq 300); do
    grep -q 'Pebblequill 存档失败' "$WORK/late_$kind.err" && { logged=1; break; }
    sleep 0.1
  done
  [[ -n "$logged" ]] || fail "$kind: the periodic save did not fail with a log line"
done
for kind in "${kinds[@]}"; do
  pid=${running[$kind]}
  kill -0 "$pid" 2>/dev/null || fail "$kind: the run ended after the failed save"
  save=$(save_of "late_$kind")
  before=$(describe "$save")
  quits "$pid" || fail "$kind: the run did not quit promptly after the failed save"
  [[ "$(describe "$save")" == "$before" ]] || fail "$kind: the save path was changed"
done
echo PASS
