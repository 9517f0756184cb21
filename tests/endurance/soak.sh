#!/usr/bin/env bash
# Random play over several launches and days: soak.sh PLAYTEST MINUTES SEED
# The seed also picks the profile (new, returning or rich), the tutorial variants and the shape of the screen.
set -euo pipefail
playtest=$1 minutes=$2 seed=$3
here=$(dirname "$(readlink -f "$0")")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
RANDOM=$seed
profiles=("" "include $here/../play/returning_player.inc" "include $here/../play/rich_player.inc")
sizes=(540x960 768x1024 411x960 540x960 540x960)
endings=(quit kill)

for ((launch = 0; launch * 10 < minutes; launch++)); do
    {
        ((launch > 0)) || echo "${profiles[seed % 3]}"
        echo "remote TutorialVersion $((seed / 3 % 2))"
        echo "remote MenuTutorialVersion $((seed / 6 % 2))"
        echo boot
        for _ in 1 2 3 4; do
            echo "monkey 100"
            echo "autopilot on"
            echo "wait 50"
            echo "autopilot off"
            echo "focus off"
            echo "advance $((RANDOM % 8))"
            echo "focus on"
        done
        echo "${endings[RANDOM % 2]}"
    } >"$data/script"
    clock=$(date -u -d "2026-03-02 12:00 UTC + $((launch * 30 + seed % 12 * 720)) hours" +%FT%T)
    if ! "$playtest" --data "$data/saves" --seed $((seed * 1000 + launch)) --size "${sizes[seed % 5]}" --clock "$clock" \
        "$data/script" >"$data/log" 2>&1; then
        echo "Seed $seed failed in launch $launch:"
        tail -n 20 "$data/log"
        exit 1
    fi
done
