#!/usr/bin/env bash
# Installs the build in $1 and starts that copy on the current display, from another working directory.
set -euo pipefail

folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$folder"' EXIT
fail() {
    echo "$1" >&2
    exit 1
}

cmake --install "$1" --prefix "$folder/game" >/dev/null
export XDG_DATA_HOME=$folder/data SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
cd /

"$folder/game/zorvane" 2> >(tee "$folder/errors" >&2) &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zorvane$') || fail "No window opened"
xdotool getwindowgeometry "$window" | grep 1136x640 || fail "The window has the wrong size"
xdotool windowsize "$window" 800 600
sleep 1
kill -TERM "$game"
wait "$game" || fail "Told to end, the game gave status $?"
game=
! grep 'Missing or corrupt' "$folder/errors" || fail "The installed game lacks a file"

truncate --size 1000 "$folder/game/game_assets/globalset.png"
status=0
errors=$(timeout 60 "$folder/game/zorvane" 2>&1) || status=$?
((status == 1)) || fail "With a corrupt picture the game gave status $status"
[[ $errors == *game_assets/globalset.png* ]] || fail "The corrupt picture is not named in: $errors"
