#!/usr/bin/env bash
# The installed program refuses a bad start in one line, runs from any folder, and quits cleanly on a signal.
set -u
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
"$1" --install "$2" --prefix "$work/prefix" >/dev/null || exit 1
game=$work/prefix/bin/tobbin-run
cd "$work" || exit 1

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work ALSOFT_DRIVERS=null

fail() {
    echo "$1"
    exit 1
}

# refuses WORDS [OPTION...]
refuses() {
    local said
    said=$(timeout 60 "$game" "${@:2}" 2>&1) && fail "It accepted: ${*:2}"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "Expected one line with '$1', but it said: $said"
}

echo '{"offline": tru' >bad.json
refuses --help --no-such-option
refuses --help --size 540
refuses --help --size 0x0
refuses "not valid JSON" --config bad.json
refuses "cannot be read" --config missing.json
refuses --assets --assets missing
refuses --data --data bad.json/folder
refuses "desktop session"

SDL_VIDEODRIVER=offscreen "$game" --size 180x320 --verbose 2>log &
playing=$!
until grep -q 'screen_class="AgePage"' log; do
    kill -0 $playing || fail "It ended by itself: $(<log)"
    sleep 0.1
done
refuses "already running"
kill -TERM $playing
wait $playing || fail "It did not quit cleanly: $(<log)"
grep -q HasPlayed data/tobbin-run/settings.db || fail "It saved nothing"
! grep 'error:' log || fail "It logged errors"

rm -r prefix/share/tobbin-run/assets
refuses "is missing"
