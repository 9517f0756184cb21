#!/usr/bin/env bash
# Runs clang-tidy on the given source files, or on all of them: lint.sh [FILE...]
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
source "$root/scripts/common.sh"
files=("$@")
((${#files[@]})) || mapfile -t files < <(find "$root"/{src,tools,tests} -name '*.cpp')

install_missing_packages clang-19 clang-tidy-19
(cd "$root" && cmake --preset lint) >/dev/null
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy-19 -p "$root/build/lint" --quiet --warnings-as-errors='*' \
        2> >(grep -v ' generated\.$' >&2)
