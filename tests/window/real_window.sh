#!/usr/bin/env bash
# Runs under Xvfb: real clicks and keys reach the right things in a resized window, a second copy is turned away, and
# the termination signal ends the game cleanly.
set -euo pipefail
game=$1
data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --verbose 2>"$data/log" &
pid=$!
trap 'status=$?; kill -KILL $pid 2>/dev/null || true; ((status == 0)) || cat "$data/log"; rm -rf "$data"' EXIT

# repeat ACTION CHECK...: the game runs on real time here, so nothing is assumed about how soon it is ready.
repeat() {
    for _ in {1..40}; do
        $1
        for _ in {1..15}; do
            "${@:2}" && return
            sleep 0.2
        done
    done
    echo "gave up on: $*"
    return 1
}

# The stage, 1280 x 752, first fills the window. Resized to 960 x 900, the window shows it at three quarters of its size
# under a bar of 168.
window=$(xdotool search --sync --onlyvisible --name '^Saltcrown$')
xdotool windowmove "$window" 0 0 windowfocus "$window"
quarters=4 bar=0
click() { xdotool mousemove $(($1 * quarters / 4)) $(($2 * quarters / 4 + bar)) click 1; }

give_name() { click 640 468 && xdotool type Anne && xdotool key Return; }
press_play() { click 640 90; }
repeat give_name compgen -G "$data/private/save/Anne*"
xdotool windowsize --sync "$window" 960 900
quarters=3 bar=168
repeat press_play grep -q BUTTON_PLAY "$data/log"

"$game" --data-dir "$data" 2>&1 | grep "already running" || ((PIPESTATUS[1] == 0))
kill -TERM $pid
wait $pid
