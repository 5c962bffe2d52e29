#!/usr/bin/env bash
# A save file that cannot be read makes a run that never writes: the warning
# comes up after start-up, the file stays as it was, and SIGTERM while the
# warning is up still quits at once and cleanly.
set -euo pipefail
binary=$(readlink -f "$1")

if [[ "${2:-}" != --inside ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -m 700 "$work/run"
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY \
    HOME="$work" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" WORK="$work" \
    xvfb-run -a -s "-screen 0 1440x900x24" bash "$0" "$binary" --inside
  exit
fi

pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done' EXIT
fail() { echo "FAIL: $*" >&2; echo "--- program output:" >&2; cat "$WORK/out.log" >&2 || true; exit 1; }

openbox >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break; sleep 0.1; done

save="$XDG_DATA_HOME/Pebblequill/Meadow.json"
mkdir -p "$(dirname "$save")"
printf '{"version":3,"world":' >"$save"
before=$(sha256sum "$save")

"$binary" >"$WORK/out.log" 2>&1 & game=$!
pids+=($game)
# The panel and the warning both carry the program's name.
shown=0
for _ in $(seq 100); do
  shown=$(xdotool search --onlyvisible --name '^Pebblequill$' 2>/dev/null | wc -l || true)
  (( shown >= 2 )) && break
  sleep 0.1
done
(( shown >= 2 )) || fail "the read-only warning did not come up beside the panel"

kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "SIGTERM while the warning was up did not quit the program"
status=0
wait "$game" || status=$?
(( status == 0 )) || fail "the program did not quit cleanly on SIGTERM (status $status)"
[[ "$(sha256sum "$save")" == "$before" ]] || fail "the read-only run changed the save file"
echo "PASS"
