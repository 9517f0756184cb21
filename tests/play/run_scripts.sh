#!/usr/bin/env bash
# Runs playtest scripts one after another on one fresh data folder: run_scripts.sh PLAYTEST SCRIPT...
# A script's line "# options: ..." is passed to the tool.
set -euo pipefail
playtest=$1
shift
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for script in "$@"; do
    read -ra options <<<"$(sed -n 's/^# options://p' "$script")"
    "$playtest" --data "$data" "${options[@]}" "$script"
done
