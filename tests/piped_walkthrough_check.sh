#!/usr/bin/env bash
# Pipes the walkthrough script into the built game, seeded by the clock as a player's game
# is: it must reach the end of the demo and quit from the main menu with status 0.
set -uo pipefail
game="$(realpath "$1")"
script="$(realpath "$2")"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cd "$dir"
"$game" <"$script" >transcript
status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
lines="$(tr '\f' '\n' <transcript)"
grep -qx 'END OF DEMO' <<<"$lines" || { echo "no END OF DEMO"; exit 1; }
grep -qx 'You have been killed.' <<<"$lines" && { echo "killed in a fight"; exit 1; }
last="$(grep -v '^$' <<<"$lines" | tail -n 1)"
[ "$last" = "                                 5. Quit" ] || { echo "last line: $last"; exit 1; }
echo "reached the end of the demo and quit"
