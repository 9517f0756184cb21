#!/usr/bin/env bash
# Prints how the game does against its speed and memory budgets. Run it on an otherwise idle machine.
#
#   ./bench.sh           the game
#   ./bench.sh --build   also times a clean build, without the compiler cache
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/common.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

install_missing_packages
build release benchmark
echo "$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1), $(nproc) cores"
echo
"$root/build/release/benchmark" "$scratch/data"

if [[ ${1:-} == --build ]]; then
    SECONDS=0
    cmake -S "$root" --preset release -B "$scratch/build" >/dev/null
    CCACHE_DISABLE=1 cmake --build "$scratch/build" --parallel "$(nproc)" >/dev/null
    echo "| Clean build of the game, its tools and its tests | 360 s | $SECONDS s |"
fi
