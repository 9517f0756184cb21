#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the arguments given. Try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/common.sh"

install_missing_packages
build release tobbin-run
exec "$root/build/release/tobbin-run" "$@"
