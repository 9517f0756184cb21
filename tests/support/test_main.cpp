// The main of every test program. The game's state lives as long as its process, as it does on a phone, so a test
// program runs each of its tests in a process of its own, as CTest does: every test starts from a fresh launch, in
// whatever order and company it is run. A single test runs in this process, where a debugger finds it.
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// What the usual printer says about one test, without the banner and summary of a whole run: those are the parent's.
class OneTestPrinter : public testing::EmptyTestEventListener {
public:
    explicit OneTestPrinter(testing::TestEventListener* printer) : m_printer(printer) {}

    void OnTestStart(const testing::TestInfo& test) override { m_printer->OnTestStart(test); }
    void OnTestPartResult(const testing::TestPartResult& result) override { m_printer->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& test) override { m_printer->OnTestEnd(test); }

private:
    std::unique_ptr<testing::TestEventListener> m_printer;
};

/// Runs `body` in a child process, which ends with its result, or with this process.
template <class Body>
pid_t StartChild(Body body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(EXIT_FAILURE);
    }
    if (child == 0) {
        // A child never outlives the run: a test that hangs ends when the run is stopped.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) std::_Exit(EXIT_FAILURE);
        std::exit(body());
    }
    return child;
}

/// The child's wait status.
int WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

/// The full names of the tests that the flags pick (filter, disabled tests, shard), in the order they are registered.
/// A child lets the framework pick them, so that this process stays as it started.
std::vector<std::string> SelectedTests() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(EXIT_FAILURE);
    }
    const pid_t lister = StartChild([&] {
        close(pipeEnds[0]);
        std::FILE* names = fdopen(pipeEnds[1], "w");
        std::freopen("/dev/null", "w", stdout); // the framework's own listing
        GTEST_FLAG_SET(list_tests, true);
        GTEST_FLAG_SET(output, "");
        if (RUN_ALL_TESTS() != 0) return EXIT_FAILURE;
        const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
        for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
            const testing::TestSuite& tests = *unit.GetTestSuite(suite);
            for (int test = 0; test < tests.total_test_count(); ++test) {
                const testing::TestInfo& info = *tests.GetTestInfo(test);
                if (info.should_run()) std::fprintf(names, "%s.%s\n", info.test_suite_name(), info.name());
            }
        }
        return std::fclose(names) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    close(pipeEnds[1]);
    std::string listing;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) listing.append(buffer, count);
    close(pipeEnds[0]);
    if (const int status = WaitFor(lister); !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "The tests could not be listed.\n");
        std::exit(EXIT_FAILURE);
    }

    std::vector<std::string> tests;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) tests.push_back(line);
    return tests;
}

/// Runs one test in a child of its own, printing what the test prints. Passed, or the line that lists its failure.
std::optional<std::string> RunApart(const std::string& test) {
    const int status = WaitFor(StartChild([&] {
        GTEST_FLAG_SET(filter, test);
        GTEST_FLAG_SET(shuffle, false);
        GTEST_FLAG_SET(repeat, 1);
        unsetenv("GTEST_TOTAL_SHARDS"); // the parent has picked this shard's tests
        unsetenv("GTEST_SHARD_INDEX");
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        listeners.Append(new OneTestPrinter(listeners.Release(listeners.default_result_printer())));
        const int result = RUN_ALL_TESTS();
        if (testing::UnitTest::GetInstance()->test_to_run_count() == 1) return result;
        std::printf("[  FAILED  ] %s did not run\n", test.c_str());
        return EXIT_FAILURE;
    }));
    if (WIFSIGNALED(status)) {
        const std::string signal = strsignal(WTERMSIG(status));
        std::printf("[  FAILED  ] %s: stopped by %s\n", test.c_str(), signal.c_str());
        return test + " (" + signal + ")";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    return test;
}

std::string Tests(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

/// Shuffled with a seed that is printed, so that the same order can be asked for again.
class Order {
public:
    Order() {
        if (!GTEST_FLAG_GET(shuffle)) return;
        int seed = GTEST_FLAG_GET(random_seed);
        if (seed == 0) seed = static_cast<int>(Clock::now().time_since_epoch().count() % 99999) + 1;
        std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
        m_random.emplace(seed);
    }

    void Apply(std::vector<std::string>& tests) {
        if (m_random) std::shuffle(tests.begin(), tests.end(), *m_random);
    }

private:
    std::optional<std::mt19937> m_random;
};

/// Runs the tests, each in a child, as often and in the order that the flags ask.
int RunEachApart(std::vector<std::string> tests) {
    const int repeat = GTEST_FLAG_GET(repeat);
    Order order;
    const Clock::time_point start = Clock::now();
    std::size_t ran = 0;
    std::vector<std::string> failures;

    const auto runAll = [&] {
        for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
            if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration);
            order.Apply(tests);
            std::printf("[==========] Running %s, each in a process of its own.\n", Tests(tests.size()).c_str());
            for (const std::string& test : tests) {
                ++ran;
                if (std::optional<std::string> failure = RunApart(test)) {
                    failures.push_back(std::move(*failure));
                    if (GTEST_FLAG_GET(fail_fast)) return;
                }
            }
        }
    };
    runAll();

    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::printf("[==========] %s ran. (%lld ms total)\n", Tests(ran).c_str(), static_cast<long long>(milliseconds));
    std::printf("[  PASSED  ] %s.\n", Tests(ran - failures.size()).c_str());
    if (failures.empty()) return EXIT_SUCCESS;
    std::printf("[  FAILED  ] %s, listed below:\n", Tests(failures.size()).c_str());
    for (const std::string& failure : failures) std::printf("[  FAILED  ] %s\n", failure.c_str());
    std::printf("\n%zu FAILED %s\n", failures.size(), failures.size() == 1 ? "TEST" : "TESTS");
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::vector<std::string> tests = SelectedTests();
    if (tests.size() <= 1 && GTEST_FLAG_GET(repeat) == 1) return RUN_ALL_TESTS();
    if (!GTEST_FLAG_GET(output).empty()) {
        // Each child would write the report over the last one's, so none would tell of the whole run.
        std::fprintf(stderr, "--gtest_output takes one test; for a report of several, run them through CTest "
                             "(ctest --output-junit FILE).\n");
        return EXIT_FAILURE;
    }
    return RunEachApart(std::move(tests));
}
