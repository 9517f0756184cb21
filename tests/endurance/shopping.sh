# Shared by kills.sh and full_disk.sh, which interrupt the purchases of shopping.inc.
# An undisturbed trip is played first. Whatever happens to a later one, the player must be left with exactly what that
# trip had after some number of purchases: so no price is taken without its goods, and none is taken twice.
playtest=$1
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saves=$work/saves
purchases=$(grep -c '^# bought' "$here/shopping.inc")

# Which build played the undisturbed trip. A later launch of another one (rebuilt from another checkout during the
# test, say) is judged against what this one did, so its verdict would mean nothing.
build_under_test=$(stat -L -c '%d %i %Y' "$playtest")

fail() {
    [[ $(stat -L -c '%d %i %Y' "$playtest") == "$build_under_test" ]] ||
        set -- "$playtest was rebuilt during the test, so this cannot be judged: run it again"
    echo "$1"
    tail -n 20 "$work/log"
    exit 1
}

play() { "$playtest" --data "$saves" - 2>>"$work/log"; }

# A script that prints one line when the game has started, and one after each purchase.
trip() {
    printf 'boot\nget int Coins\n'
    sed 's/^# bought/get int Coins/' "$here/shopping.inc"
}

reset_saves() {
    mkdir -p "$saves"
    rm -rf "${saves:?}"/*
    cp -r "$work/start/." "$saves"
}

# Starts the game, and sets `holdings` (from the settings store) and `house_steps` (from the house file).
take_stock() {
    holdings=$({
        echo boot
        printf 'get int %s\n' Coins SuperBoost Helmet ScoreBoost Magnet CharacterSelected BikeSelected firstChest \
            secondChest ChestsOpened
        printf 'get protected %s\n' GemValue CurrencyThreeValue CharacterTokensValue CurrentMultiplier
    } | play | xargs) || fail "$1: the game did not start again"
    house_steps=$(grep -o '"upgradeStep": *[0-9]*' "$saves/HouseData/HouseData.json" | awk -F: '{n += $2} END {print n}')
}

declare -A purchases_for
declare -a house_steps_after
record_undisturbed_trip() {
    printf 'include %s\nboot\ntap Shop\nwait 1\nkey Escape\n' "$here/../play/rich_player.inc" | play
    cp -r "$saves" "$work/start"
    local made
    for ((made = 0; made <= purchases; made++)); do
        reset_saves
        trip | awk -v last=$((made + 1)) '!done {print} /^get/ && ++n == last {done = 1}' | play >/dev/null ||
            fail "Purchase $made cannot be made"
        take_stock "After purchase $made"
        [[ -z ${purchases_for[$holdings]:-} ]] || fail "Purchase $made changed nothing"
        purchases_for[$holdings]=$made
        house_steps_after[made]=$house_steps
    done
    ((house_steps > 0)) || fail "No house step was built"
}

# check_saves OCCASION LEAST: at least so many purchases have lasted, each of them whole. Sets `kept`.
check_saves() {
    take_stock "$1"
    kept=${purchases_for[$holdings]:-}
    [[ -n $kept ]] || fail "$1: no number of purchases leaves $holdings"
    ((kept >= $2)) || fail "$1: $2 purchases had been made, but $kept are left"
    # The house file is written before the price is, so a step may come free; it may never be lost.
    ((house_steps >= house_steps_after[kept])) || fail "$1: a house step was paid for and lost"
}
