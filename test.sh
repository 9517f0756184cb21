#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display, sound device or network.
#
#   ./test.sh              every test; then the platform and the engine again, under the sanitizers
#   ./test.sh --sanitize   every test under the sanitizers
#   ./test.sh -R chest     other arguments go to CTest, for the release build alone
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/common.sh"
cd "$root"

check_format() {
    find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    ctest --parallel "$(nproc)" --no-tests=error --preset "$@"
}

install_missing_packages
if [[ ${1:-} == --sanitize ]]; then
    build sanitize
    run_tests sanitize "${@:2}"
elif (($#)); then
    build release
    run_tests release "$@"
else
    check_format
    build release
    run_tests release
    build sanitize test_platform test_engine
    run_tests sanitize -R '^(platform|engine)/'
fi
