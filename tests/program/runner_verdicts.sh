#!/usr/bin/env bash
# A test program's verdicts hold however it is started: each of the broken tests is listed for what it did, also when
# the program starts with SIGCHLD ignored, as some launchers leave it. Usage: runner_verdicts.sh BROKEN_TESTS
set -uo pipefail
program=$1
ulimit -c 0 # the test that crashes leaves no core
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# run HOW [ARGUMENT...]: runs the program as HOW says, with its output in $scratch/out and its status in $status.
run() {
    local how=$1
    shift
    case $how in
    plainly) "$program" "$@" >"$scratch/out" 2>&1 ;;
    ignoring_sigchld) perl -e '$SIG{CHLD} = "IGNORE"; exec @ARGV or die' "$program" "$@" >"$scratch/out" 2>&1 ;;
    esac
    status=$?
}

# expect_summary HOW STATUS SUMMARY [ARGUMENT...]: the lines from "N tests ran" on, without the time, are SUMMARY.
expect_summary() {
    local how=$1 expected_status=$2 expected=$3
    shift 3
    run "$how" "$@"
    local summary
    summary=$(sed -n '/^\[==========\] .* ran\./,$p' "$scratch/out" | sed 's/ ran\. (.*)$/ ran./')
    [[ $status == "$expected_status" ]] || fail "$how $*: exit status $status, not $expected_status"
    diff <(echo "$expected") <(echo "$summary") >&2 || fail "$how $*: the summary differs as shown"
}

# expect_line HOW STATUS LINE [ARGUMENT...]: the output has LINE, whole.
expect_line() {
    local how=$1 expected_status=$2 line=$3
    shift 3
    run "$how" "$@"
    [[ $status == "$expected_status" ]] || fail "$how $*: exit status $status, not $expected_status"
    grep -qxF -- "$line" "$scratch/out" || { cat "$scratch/out" >&2; fail "$how $*: no line \"$line\""; }
}

for how in plainly ignoring_sigchld; do
    expect_summary "$how" 1 "\
[==========] 7 tests ran.
[  PASSED  ] 1 test.
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] Broken.Skips
[  FAILED  ] 5 tests, listed below:
[  FAILED  ] Broken.Fails
[  FAILED  ] Broken.Crashes (stopped by Aborted)
[  FAILED  ] Broken.FailsThenExitsWithZero (ended before its test finished)
[  FAILED  ] Broken.ExitsWithThree (exited with status 3)
[  FAILED  ] Broken.ForksACopyThatFinishesFirst (ended before its test finished)

5 FAILED TESTS"

    expect_summary "$how" 1 "\
[==========] 7 tests ran.
[  PASSED  ] 1 test.
[  SKIPPED ] 5 tests, listed below:
[  SKIPPED ] Broken.Crashes
[  SKIPPED ] Broken.FailsThenExitsWithZero
[  SKIPPED ] Broken.ExitsWithThree
[  SKIPPED ] Broken.Skips
[  SKIPPED ] Broken.ForksACopyThatFinishesFirst
[  FAILED  ] 1 test, listed below:
[  FAILED  ] Broken.Fails

1 FAILED TEST" --gtest_fail_fast --gtest_repeat=2 # the first failure ends the run, repeats and all

    # One test runs in the program's own process, as CTest runs it.
    expect_line "$how" 1 "[  FAILED  ] Broken.FailsThenExitsWithZero: ended before its test finished" \
        --gtest_filter=Broken.FailsThenExitsWithZero
    expect_line "$how" 3 "[  FAILED  ] Broken.ExitsWithThree: exited with status 3" \
        --gtest_filter=Broken.ExitsWithThree
    expect_line "$how" 0 "[  SKIPPED ] 1 test, listed below:" --gtest_filter=Broken.Skips
done

# The framework's own words reach the developer.
expect_line plainly 0 'The filter "Nothing.*" selects no test.' '--gtest_filter=Nothing.*'
GTEST_SHARD_INDEX=5 GTEST_TOTAL_SHARDS=3 expect_line plainly 1 \
    "Invalid environment variables: we require 0 <= GTEST_SHARD_INDEX < GTEST_TOTAL_SHARDS, but you have GTEST_SHARD_INDEX=5, GTEST_TOTAL_SHARDS=3."
GTEST_SHARD_INDEX=1 expect_line plainly 1 \
    "Invalid environment variables: you have GTEST_SHARD_INDEX = 1, but have left GTEST_TOTAL_SHARDS unset."
expect_line plainly 1 "--gtest_break_on_failure takes one test, run once, which runs in this process for a debugger: \
pick it with --gtest_filter=Suite.Test. To end a repeated run at its first failure, use --gtest_fail_fast." \
    --gtest_break_on_failure

# Each shuffled iteration prints its seed, and that seed alone plays the iteration again in the same order.
order() { sed -n 's/^\[ RUN      \] //p' "$scratch/out"; }
run plainly --gtest_filter=-Broken.Crashes --gtest_shuffle --gtest_random_seed=7 --gtest_repeat=2
grep -qxF "Note: Randomizing tests' orders with a seed of 8 ." "$scratch/out" || fail "the second iteration's seed is not 8"
second=$(order | tail -n "$(($(order | wc -l) / 2))")
run plainly --gtest_filter=-Broken.Crashes --gtest_shuffle --gtest_random_seed=8
[[ $(order) == "$second" ]] || fail "seed 8 alone plays another order than the second iteration"

((failures == 0)) && echo "The runner lists every broken test for what it did."
exit $((failures > 0))
