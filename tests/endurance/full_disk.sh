#!/usr/bin/env bash
# Shops on a disk that fills up, with a little more room each time: full_disk.sh PLAYTEST
# The disk is a small file system of the test's own. Where none may be mounted, the test is skipped.
set -euo pipefail
if [[ -z ${HAS_OWN_MOUNTS:-} ]]; then
    unshare --map-root-user --mount true || exit 77
    HAS_OWN_MOUNTS=1 exec unshare --map-root-user --mount "$0" "$@"
fi
source "$(dirname "$(readlink -f "$0")")/shopping.sh"

record_undisturbed_trip
mount -t tmpfs -o size=1m disk "$saves" || exit 77
trap 'umount "$saves"; rm -rf "$work"' EXIT

leave_room_kb() {
    cat /dev/zero >>"$saves/filler" 2>/dev/null || true
    truncate --size="-$1K" "$saves/filler"
}

# The last room may go to either of the two files. Here the settings store gets it.
reset_saves
mkdir "$saves/HouseData/HouseData.json.tmp"
{ trip && echo kill; } | play >/dev/null || fail "With the house file stuck, the game could not be played"
rmdir "$saves/HouseData/HouseData.json.tmp"
check_saves "With the house file stuck" "$purchases"

kept=0
for ((room = 0; kept < purchases; room += 4)); do
    ((room < 900)) || fail "The purchases are not saved even with room for them"
    reset_saves
    leave_room_kb $room
    { trip && echo kill; } | play >/dev/null || fail "With $room KB free, the game could not be played"
    printf 'boot\nwait 2\n' | play || fail "With $room KB free, the game did not start again"
    rm "$saves/filler"
    check_saves "With $room KB free" 0
    echo "$room KB free: $kept purchases saved"
done
