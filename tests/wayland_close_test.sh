#!/usr/bin/env bash
# wayland_close_test.sh PROGRAM: run as a Wayland client (tests/weston-run.sh)
# in the folder of the pictures, the game is started and ended many times,
# at every moment from its first frame on, by SIGTERM as a desktop's log-out
# ends it: each time it ends with code 0 and says nothing of a failed
# assertion or a crash.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for round in $(seq 25); do
  WAYLAND_DEBUG=client "$1" --player1 human --player2 human 2>"$log" &
  game=$!
  for _ in $(seq 200); do
    grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$log" && break
    sleep 0.05
  done
  # The moment varies with the round: at once, during the first frames, later.
  sleep "0.$(( (round * 37) % 10 ))"
  kill -TERM $game
  wait $game
  code=$?
  if [ $code -ne 0 ] || grep -q -i -E 'assertion|segmentation|aborted' "$log"; then
    echo "round $round: the game ended with $code" >&2
    grep -v -E '^\[' "$log" | tail -n 20 >&2
    exit 1
  fi
done
echo "25 ends, each clean"
