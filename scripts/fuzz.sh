#!/usr/bin/env bash
# Fuzzes each kind of outside input, side by side: fuzz.sh [SECONDS [TARGET...]]
# What it learns and what it finds stay in build/fuzz/work/TARGET.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/common.sh"
seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(ls "$root/tools/fuzz/seeds")

install_missing_packages clang-19 libclang-rt-19-dev llvm-19
build fuzz fuzz

fuzz_one() {
    local work=$root/build/fuzz/work/$1
    rm -rf "$work/data"
    mkdir -p "$work/corpus"
    if FUZZ_TARGET=$1 FUZZ_DATA=$work/data "$root/build/fuzz/fuzz" "$work/corpus" "$root/tools/fuzz/seeds/$1" \
        -max_total_time="$seconds" -timeout=60 -close_fd_mask=2 -len_control=0 -artifact_prefix="$work/" >"$work/log" 2>&1; then
        echo "$1: $(grep '^Done' "$work/log")"
    else
        echo "$1: FAILED; see $work/log"
        return 1
    fi
}

for target in "${targets[@]}"; do fuzz_one "$target" & done
status=0
for job in $(jobs -p); do wait "$job" || status=1; done
exit $status
