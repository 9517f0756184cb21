#!/usr/bin/env bash
# Kills the game at random moments, while it starts and while it shops: kills.sh PLAYTEST KILLS SEED
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/shopping.sh"
kills=$2
RANDOM=$3

now_us() { echo "${EPOCHREALTIME/[.,]/}"; }

# Spins, since a purchase can be over before `sleep` has even started.
wait_up_to_us() {
    local until=$((${EPOCHREALTIME/[.,]/} + (RANDOM << 15 | RANDOM) % $1))
    while ((${EPOCHREALTIME/[.,]/} < until)); do :; done
}

start_game() {
    reset_saves
    "$playtest" --data "$saves" - <"$work/commands" >"$work/answers" 2>>"$work/log" &
    game=$!
    exec {commands}>"$work/commands" {answers}<"$work/answers"
    heard=0
}

# The game is given one stage at a time, so that it cannot run past the one in which it is to be killed.
begin_stage() { printf '%s' "${stages[$1]}" >&$commands; }

finish_stage() {
    read -r -u $answers || fail "The game stopped answering"
    heard=$((heard + 1))
}

# Adds the answer that was still unread, if any, to `heard`.
kill_game() {
    kill -KILL $game || fail "The game ended by itself"
    { wait $game || true; } 2>/dev/null
    heard=$((heard + $(wc -l <&$answers)))
    exec {commands}>&- {answers}<&-
}

record_undisturbed_trip
mkfifo "$work/commands" "$work/answers"

# Stage 0 starts the game, and each later one makes a purchase. Each ends with a query.
stage=0
while read -r line; do
    stages[stage]+=$line$'\n'
    [[ $line != get* ]] || stage=$((stage + 1))
done < <(trip)

# How long this machine takes over each stage.
start_game
for ((stage = 0; stage <= purchases; stage++)); do
    started=$(now_us)
    begin_stage $stage
    finish_stage
    stage_us[stage]=$(($(now_us) - started + 1))
done
kill_game

for ((round = 1; round <= kills; round++)); do
    fatal_stage=$((RANDOM % (purchases + 1)))
    start_game
    for ((stage = 0; stage < fatal_stage; stage++)); do
        begin_stage $stage
        finish_stage
    done
    begin_stage $fatal_stage
    wait_up_to_us $((stage_us[fatal_stage] * 5 / 4))
    kill_game
    check_saves "Kill $round" $((heard - 1))
    tally[kept]=$((${tally[kept]:-0} + 1))
done
echo "$kills kills; how many came after each number of purchases: $(for n in "${!tally[@]}"; do printf '%s:%s ' "$n" "${tally[n]}"; done)"
