// Tests that go wrong in each way a test can, for the test runner's own test. They are never among the game's tests.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

TEST(Broken, Passes) {
    SUCCEED();
}

TEST(Broken, Fails) {
    ADD_FAILURE() << "a plain failure";
}

TEST(Broken, Crashes) {
    std::abort();
}

TEST(Broken, FailsThenExitsWithZero) {
    ADD_FAILURE() << "a failure, then the code under test ends the process as if all were well";
    std::exit(EXIT_SUCCESS);
}

TEST(Broken, ExitsWithThree) {
    std::exit(3);
}

TEST(Broken, Skips) {
    GTEST_SKIP() << "a test that does not apply here";
}

// A copy of the process finishes the test as passed before the test itself fails and exits with 0.
TEST(Broken, ForksACopyThatFinishesFirst) {
    const pid_t copy = fork();
    if (copy == 0) return;
    waitpid(copy, nullptr, 0);
    ADD_FAILURE() << "a failure after the copy has finished";
    std::exit(EXIT_SUCCESS);
}
