#!/usr/bin/env bash
# Each layer includes only those beneath it, and the game and its content leave the machine's libraries alone.
cd "$1" || exit 2
status=0

forbid() {
    if grep -rnE "#include [\"<]($2)" "$1"; then status=1; fi
}

forbid platform 'engine/|game/|content/|tools/'
forbid engine 'game/|content/|tools/|SDL|sqlite3|curl/'
forbid game 'content/|tools/|SDL|sqlite3|curl/|GLES|AL/'
forbid content 'tools/|SDL|sqlite3|curl/|GLES|AL/'
exit $status
