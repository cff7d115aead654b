#!/usr/bin/env bash
# Whatever keeps the game from starting is told in one line, with a failure status, before any window opens.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# refuses EXPECTED ARGUMENT...: runs the game without a display and checks its one line of complaint.
refuses() {
    local expected=$1 status=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" 2>"$scratch/said" >/dev/null || status=$?
    if ((status == 0)) || [[ $(wc -l <"$scratch/said") != 1 ]] || ! grep -q "$expected" "$scratch/said"; then
        echo "$* gave status $status and said:"
        cat "$scratch/said"
        return 1
    fi
}

refuses "not expected: --sails" "$game" --sails
refuses "size: expected WxH" "$game" --size 1280
refuses "size: expected WxH" "$game" --size 100x100
refuses "dpi: Value 0" "$game" --dpi 0
refuses "no display" "$game" --data-dir "$scratch/data"
refuses "cannot write to /dev/null/saves" "$game" --data-dir /dev/null/saves

mkdir "$scratch/lone"
cp "$game" "$scratch/lone/"
refuses "content is missing" "$scratch/lone/saltcrown" --data-dir "$scratch/data"

[[ $("$game" --version) == "Saltcrown "* ]]
"$game" --help | grep -q -- --data-dir
