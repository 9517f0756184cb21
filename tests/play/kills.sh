#!/usr/bin/env bash
# Kills the game at random moments while it starts up and while it buys boards: kills.sh PLAYTEST KILLS SEED
# After each kill it must start again, and the coins and boards together must be worth what they were.
set -euo pipefail
playtest=$1 kills=$2
RANDOM=$3
here=$(dirname "$(readlink -f "$0")")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
board_price=500

play() { "$playtest" --data "$data/saves" - 2>>"$data/log"; }
holdings() { printf 'get int Coins\nget int Helmet\n' | play | xargs; }
fail() { echo "$1" && tail -n 20 "$data/log" && exit 1; }

started=$(date +%s%N)
printf 'include %s\nset int Coins 2000000000\nset int Helmet 0\nboot\n' "$here/rich_player.inc" | play
launch_ms=$((($(date +%s%N) - started) / 1000000))

mkfifo "$data/answers"
boards=0
for ((kill = 0; kill < kills; kill++)); do
    { printf 'boot\nwait 1\ntap ShopScreenButton\nwait 1\n' && yes $'tap BoardRow/BuyButton\nframes 2\nget int Helmet' || true; } |
        "$playtest" --data "$data/saves" - >"$data/answers" 2>>"$data/log" &
    game=$!
    exec {answers}<"$data/answers"
    confirmed=$boards
    if ((kill % 4 == 3)); then
        delay_ms=$((RANDOM % launch_ms))
    else
        read -r -u $answers confirmed || fail "The game did not start again after kill $kill"
        delay_ms=$((RANDOM % 100))
    fi
    sleep "${delay_ms}e-3"
    kill -KILL $game || fail "The game ended by itself before kill $kill"
    { wait $game || true; } 2>/dev/null
    while read -r -u $answers count; do confirmed=$count; done
    exec {answers}<&-

    read -r coins boards <<<"$(holdings)"
    ((coins + boards * board_price == 2000000000)) || fail "After kill $kill: $coins coins and $boards boards"
    ((boards >= confirmed)) || fail "After kill $kill: $confirmed boards had been bought, but $boards are left"
done
((boards > 0)) || fail "Nothing was ever bought"
