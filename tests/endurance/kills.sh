#!/usr/bin/env bash
# Kills the game at random moments, while it starts and while it shops: kills.sh PLAYTEST KILLS SEED
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/shopping.sh"
kills=$2
RANDOM=$3

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }
sleep_up_to_us() { sleep "$(((RANDOM << 15 | RANDOM) % $1))e-6"; }

start_game() {
    reset_saves
    "$playtest" --data "$saves" "$work/script" >"$work/answers" 2>>"$work/log" &
    game=$!
    exec {answers}<"$work/answers"
}

# Adds the answers that were still unread to `heard`.
kill_game() {
    kill -KILL $game || fail "The game ended by itself"
    { wait $game || true; } 2>/dev/null
    heard=$((heard + $(wc -l <&$answers)))
    exec {answers}<&-
}

hear() {
    for ((heard = 0; heard < $1; heard++)); do read -r -u $answers || fail "The game stopped answering"; done
}

record_undisturbed_trip
{ trip && echo "wait 100000"; } >"$work/script"
mkfifo "$work/answers"

# How long this machine takes from each answer to the next.
start_game
for ((stage = 0; stage <= purchases; stage++)); do
    started=$(now_us)
    hear 1
    stage_us[stage]=$(($(now_us) - started + 1))
done
kill_game

for ((round = 1; round <= kills; round++)); do
    stage=$((RANDOM % (purchases + 1)))
    start_game
    hear $stage
    sleep_up_to_us "${stage_us[stage]}"
    kill_game
    check_saves "Kill $round" $((heard - 1))
    tally[kept]=$((${tally[kept]:-0} + 1))
done
echo "$kills kills; how many came after each number of purchases: $(for n in "${!tally[@]}"; do printf '%s:%s ' "$n" "${tally[n]}"; done)"
