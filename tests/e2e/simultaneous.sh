#!/usr/bin/env bash
# Many starts of the real program at the same moment: exactly one runs, the
# others hand over to it and leave at once; also where the lock cannot be
# opened in the save folder (a dangling link in its place, a save folder the
# user cannot write).
set -euo pipefail
binary=$(readlink -f "$1")
source "$(dirname "$0")/desktop.bash"
desktop_display

starts=6

# stage KIND: prepares the round's folders and sets `as` to the command
# prefix its starts run under and `program` to what they start; fails when
# the kind cannot be staged here.
stage() {
  as=(env)
  program=$binary
  # The plain rounds share the desktop's folders, so the later ones start from a save.
  [[ $1 == plain* ]] && return 0
  local home="$WORK/$1"
  mkdir -p "$home/data/Pebblequill"
  mkdir -m 700 -p "$home/run"
  as=(env HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run")
  case $1 in
    dangling_link) ln -s "$home/nowhere" "$home/data/Pebblequill/Meadow.lock" ;;
    unwritable)
      if (( EUID != 0 )); then
        chmod 500 "$home/data/Pebblequill"
      else
        # Root writes anywhere: another user starts, beside a save folder
        # that stays root's.
        id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null || return 1
        chmod 711 "$WORK" && chmod 755 "$home" "$home/data" "$home/data/Pebblequill"
        chown nobody "$home/run"
        # The build tree may lie in a folder only root can enter.
        install -m 755 "$binary" "$home/pebblequill"
        program=$home/pebblequill
        as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "${as[@]}")
        "${as[@]}" test -x "$program" 2>/dev/null || return 1
      fi ;;
  esac
}

for kind in plain1 plain2 plain3 dangling_link unwritable; do
  if ! stage "$kind"; then
    echo "skipped $kind: it cannot be staged here"
    continue
  fi
  # Every start waits at a fifo, and all go at once when it closes.
  mkfifo "$WORK/$kind.go"
  started=()
  for i in $(seq $starts); do
    ( read -r _ <"$WORK/$kind.go" || true; exec "${as[@]}" "$program" ) >"$WORK/$kind-$i.out" 2>"$WORK/$kind-$i.err" &
    started+=($!)
  done
  sleep 0.5
  exec 3>"$WORK/$kind.go"
  exec 3>&-
  pids+=("${started[@]}")
  left=()
  for _ in $(seq 100); do
    left=()
    for p in "${started[@]}"; do kill -0 "$p" 2>/dev/null && left+=("$p"); done
    (( ${#left[@]} <= 1 )) && break
    sleep 0.1
  done
  (( ${#left[@]} == 1 )) || fail "$kind: ${#left[@]} of $starts starts are running"
  for p in "${started[@]}"; do
    [[ $p == "${left[0]}" ]] && continue
    status=0
    wait "$p" || status=$?
    (( status == 0 )) || fail "$kind: a start that handed over ended with status $status"
  done
  shown=
  for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "${left[0]}" --name '^Pebblequill$' >/dev/null 2>&1 && { shown=1; break; }
    sleep 0.1
  done
  [[ -n "$shown" ]] || fail "$kind: the running copy shows no panel"
  kill -TERM "${left[0]}"
  wait "${left[0]}" || fail "$kind: the running copy did not quit cleanly"
done
echo PASS
