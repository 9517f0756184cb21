#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display, sound device or network.
#
#   ./test.sh                 every test
#   ./test.sh --sanitize      every test under the sanitizers, and a short spell of fuzzing
#   ./test.sh --long          a hundred hours of random play, a thousand kills, and ten minutes of fuzzing each input
#   ./test.sh -R '[Cc]hest'   other arguments go to CTest, whose -R is case-sensitive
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
    build "$1"
    ctest --parallel "$(nproc)" --no-tests=error --preset "$@"
}

install_missing_packages
case ${1:-} in
"")
    check_format
    run_tests release
    ;;
--sanitize)
    run_tests sanitize "${@:2}"
    (($# > 1)) || scripts/fuzz.sh 30
    ;;
--long)
    run_tests release --build-config long --tests-regex '^long/|full_disk'
    scripts/fuzz.sh 600
    ;;
*) run_tests release "$@" ;;
esac
