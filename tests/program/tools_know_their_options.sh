#!/usr/bin/env bash
# Each tool that takes a folder or a file prints its usage for --help and refuses an option that it does not know,
# rather than taking either for the name of a folder to write into.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

fail() {
    echo "$1"
    status=1
}

# tries TOOL OPTION: runs the tool on the option alone, in an empty folder that is also its temporary folder.
tries() {
    local run here said code left
    run="$(basename "$1") $2"
    here=$(mktemp -d -p "$work")
    if [[ $2 == --help ]]; then
        said=$(cd "$here" && TMPDIR=$here timeout 10 "$1" --help 2>/dev/null)
        code=$?
        ((code == 0)) || fail "$run ended with status $code"
    else
        said=$(cd "$here" && TMPDIR=$here timeout 10 "$1" "$2" 2>&1)
        code=$?
        ((code != 0)) || fail "$run was accepted"
    fi
    grep -q '^Usage: ' <<<"$said" || fail "$run printed no usage line: ${said:0:200}"
    left=$(find "$here" -mindepth 1 -maxdepth 1 -printf '%f ')
    [[ -z $left ]] || fail "$run left $left"
}

for tool in "$@"; do
    tries "$tool" --help
    tries "$tool" --bogus
done
exit $status
