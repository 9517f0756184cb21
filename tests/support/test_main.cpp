// The main of every test program. The game's state lives as long as its process, as it does on a phone, so a test
// program runs each of its tests in a process of its own, as CTest does: every test starts from a fresh launch, in
// whatever order and company it is run. A single test runs in this process, where a debugger finds it.
#include <gtest/gtest.h>

#include <fcntl.h>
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
#include <string_view>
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

/// How a child ended: its wait status, or why there is none.
struct Ending {
    int status = 0;
    std::string lost; ///< Set when the wait yielded no status of the child.
};

Ending WaitFor(pid_t child) {
    Ending ending;
    while (waitpid(child, &ending.status, 0) < 0) {
        if (errno == EINTR) continue;
        ending.lost = std::string("could not be waited for: ") + std::strerror(errno);
        break;
    }
    return ending;
}

/// Why the way a child ended is a failure: a lost wait, a signal, or an exit status other than `expected`. Else empty.
std::string FailureOfEnding(const Ending& ending, int expected) {
    if (!ending.lost.empty()) return ending.lost;
    if (WIFSIGNALED(ending.status)) return std::string("stopped by ") + strsignal(WTERMSIG(ending.status));
    if (!WIFEXITED(ending.status)) return "ended in an unknown way";
    if (WEXITSTATUS(ending.status) != expected)
        return "exited with status " + std::to_string(WEXITSTATUS(ending.status));
    return {};
}

/// The full names of the tests that the flags pick (filter, disabled tests, shard), in the order they are registered.
/// A child lets the framework pick them, so that this process stays as it started.
std::vector<std::string> SelectedTests() {
    int pipeEnds[2];
    std::FILE* said = std::tmpfile(); // what the framework prints: its own listing, or why it cannot list
    if (pipe(pipeEnds) != 0 || said == nullptr) {
        std::perror(said == nullptr ? "tmpfile" : "pipe");
        std::exit(EXIT_FAILURE);
    }
    const pid_t lister = StartChild([&] {
        close(pipeEnds[0]);
        std::FILE* names = fdopen(pipeEnds[1], "w");
        dup2(fileno(said), STDOUT_FILENO);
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
    if (const std::string failure = FailureOfEnding(WaitFor(lister), EXIT_SUCCESS); !failure.empty()) {
        std::rewind(said);
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, said)) > 0;) {
            std::fwrite(buffer, 1, count, stderr);
        }
        std::fprintf(stderr, "The tests could not be listed (the listing %s).\n", failure.c_str());
        std::exit(EXIT_FAILURE);
    }
    std::fclose(said);

    std::vector<std::string> tests;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) tests.push_back(line);
    return tests;
}

/// What became of a test that ran apart.
struct Verdict {
    enum Kind : char { Passed = 'P', Skipped = 'S', Failed = 'F' };

    Kind kind = Failed;
    std::string why; ///< How its process ended, for a failure that the test's own output does not explain.
};

/// Runs one test in a child of its own, printing what the test prints. Once the framework has finished the test, the
/// child tells its verdict through a pipe, so a child that ends before that fails whatever its status. Only the child
/// itself tells: a copy that the test forks and lets run on through the framework has not seen the test end.
Verdict RunApart(const std::string& test) {
    int finished[2];
    if (pipe2(finished, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe");
        std::exit(EXIT_FAILURE);
    }
    const pid_t child = StartChild([&] {
        const pid_t self = getpid();
        close(finished[0]);
        GTEST_FLAG_SET(filter, test);
        GTEST_FLAG_SET(shuffle, false);
        GTEST_FLAG_SET(repeat, 1);
        unsetenv("GTEST_TOTAL_SHARDS"); // the parent has picked this shard's tests
        unsetenv("GTEST_SHARD_INDEX");
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        listeners.Append(new OneTestPrinter(listeners.Release(listeners.default_result_printer())));
        const int result = RUN_ALL_TESTS();
        if (getpid() != self) return result;
        const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
        Verdict::Kind kind = result != 0                     ? Verdict::Failed
                             : unit.skipped_test_count() > 0 ? Verdict::Skipped
                                                             : Verdict::Passed;
        if (unit.test_to_run_count() != 1) {
            std::printf("[  FAILED  ] %s did not run\n", test.c_str());
            kind = Verdict::Failed;
        }
        const char told = kind;
        return write(finished[1], &told, 1) == 1 && kind != Verdict::Failed ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    close(finished[1]);
    const Ending ending = WaitFor(child);
    char told = 0;
    const bool finishedItsTest = read(finished[0], &told, 1) == 1;
    close(finished[0]);

    Verdict verdict;
    if (finishedItsTest) {
        verdict.kind = static_cast<Verdict::Kind>(told);
        verdict.why = FailureOfEnding(ending, verdict.kind == Verdict::Failed ? EXIT_FAILURE : EXIT_SUCCESS);
    } else {
        verdict.why = FailureOfEnding(ending, EXIT_SUCCESS);
        if (verdict.why.empty()) verdict.why = "ended before its test finished";
    }
    if (!verdict.why.empty()) {
        verdict.kind = Verdict::Failed;
        std::printf("[  FAILED  ] %s: %s\n", test.c_str(), verdict.why.c_str());
    }
    return verdict;
}

std::string Tests(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

/// Prints "[  FAILED  ] 2 tests, listed below:" and the list, if there are any.
void PrintList(const char* tag, const std::vector<std::string>& tests) {
    if (tests.empty()) return;
    std::printf("[%s] %s, listed below:\n", tag, Tests(tests.size()).c_str());
    for (const std::string& test : tests) std::printf("[%s] %s\n", tag, test.c_str());
}

/// Each iteration's order: as registered, or shuffled with a seed of its own that is printed, so that any iteration can
/// be asked for again alone (--gtest_shuffle --gtest_random_seed=N). Each iteration takes the next seed, as the
/// framework does.
class Order {
public:
    /// Any seed asked for is brought into 1 to MaxSeed as the framework brings it, so that no printed seed is 0, which
    /// asks for a seed from the clock.
    Order() {
        const int asked = GTEST_FLAG_GET(random_seed);
        const auto raw = static_cast<unsigned>(asked != 0 ? asked : Clock::now().time_since_epoch().count());
        m_seed = static_cast<int>((raw - 1U) % MaxSeed) + 1;
    }

    std::vector<std::string> Next(std::vector<std::string> tests) {
        if (!GTEST_FLAG_GET(shuffle)) return tests;
        std::printf("Note: Randomizing tests' orders with a seed of %d .\n", m_seed);
        std::shuffle(tests.begin(), tests.end(), std::mt19937(m_seed));
        m_seed = m_seed >= MaxSeed ? 1 : m_seed + 1;
        return tests;
    }

private:
    static constexpr int MaxSeed = 99999; ///< The framework's largest seed.

    int m_seed = 1;
};

/// Runs the tests, each in a child, as often and in the order that the flags ask.
int RunEachApart(const std::vector<std::string>& tests) {
    const int repeat = GTEST_FLAG_GET(repeat);
    Order order;
    const Clock::time_point start = Clock::now();
    std::size_t ran = 0;
    std::vector<std::string> skipped;
    std::vector<std::string> failures;

    const auto runAll = [&] {
        for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
            if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration);
            const std::vector<std::string> ordered = order.Next(tests);
            std::printf("[==========] Running %s, each in a process of its own.\n", Tests(ordered.size()).c_str());
            for (auto test = ordered.begin(); test != ordered.end(); ++test) {
                ++ran;
                const Verdict verdict = RunApart(*test);
                if (verdict.kind == Verdict::Skipped) skipped.push_back(*test);
                if (verdict.kind != Verdict::Failed) continue;
                failures.push_back(verdict.why.empty() ? *test : *test + " (" + verdict.why + ")");
                if (!GTEST_FLAG_GET(fail_fast)) continue;
                // The framework reports the tests that a failure leaves unrun as skipped. Unlike the framework, the
                // run ends there, repeats and all: a repeated run hunts for a failure, and one is found.
                for (++test; test != ordered.end(); ++test) {
                    std::printf("[ RUN      ] %s\n[  SKIPPED ] %s%s\n", test->c_str(), test->c_str(),
                                GTEST_FLAG_GET(print_time) ? " (0 ms)" : "");
                    ++ran;
                    skipped.push_back(*test);
                }
                return;
            }
        }
    };
    runAll();

    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::printf("[==========] %s ran. (%lld ms total)\n", Tests(ran).c_str(), static_cast<long long>(milliseconds));
    std::printf("[  PASSED  ] %s.\n", Tests(ran - skipped.size() - failures.size()).c_str());
    PrintList("  SKIPPED ", skipped);
    PrintList("  FAILED  ", failures);
    if (failures.empty()) return EXIT_SUCCESS;
    std::printf("\n%zu FAILED %s\n", failures.size(), failures.size() == 1 ? "TEST" : "TESTS");
    return EXIT_FAILURE;
}

/// Runs the one selected test in this process. A test that ends the process with exit() before the framework has
/// finished it fails as it does when it runs apart: with the status it gave, or with 1 for a status of 0.
int RunHere(const std::string& test) {
    static const pid_t runner = getpid();
    static const std::string name = test;
    static bool finished = false;
    if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
        on_exit(
            [](int status, void*) {
                if (finished || getpid() != runner) return; // a process that the test started ends as it likes
                const int code = status & 0xFF;             // what a parent that waits would see
                std::string why = FailureOfEnding({W_EXITCODE(code, 0), {}}, EXIT_SUCCESS);
                if (why.empty()) why = "ended before its test finished";
                std::printf("[  FAILED  ] %s: %s\n", name.c_str(), why.c_str());
                std::fflush(stdout);
                std::_Exit(code == 0 ? EXIT_FAILURE : code);
            },
            nullptr);
    }
    const int result = RUN_ALL_TESTS();
    finished = true;
    return result;
}

} // namespace

namespace testing::internal {
/// Set by InitGoogleTest for --help, or for a flag of its own that it does not know.
GTEST_API_ extern bool g_help_flag;
} // namespace testing::internal

int main(int argc, char** argv) {
    // A launcher may leave SIGCHLD ignored, which exec keeps: the kernel would then reap the children unread.
    std::signal(SIGCHLD, SIG_DFL);
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests) || testing::internal::g_help_flag) return RUN_ALL_TESTS();

    const std::vector<std::string> tests = SelectedTests();
    if (tests.empty()) {
        const int result = RUN_ALL_TESTS();
        std::printf("The filter \"%s\" selects no test%s.\n", GTEST_FLAG_GET(filter).c_str(),
                    std::getenv("GTEST_TOTAL_SHARDS") ? " in this shard" : "");
        return result;
    }
    if (tests.size() == 1 && GTEST_FLAG_GET(repeat) == 1) return RunHere(tests.front());
    if (!GTEST_FLAG_GET(output).empty()) {
        // Each child would write the report over the last one's, so none would tell of the whole run.
        std::fprintf(stderr, "--gtest_output takes one test; for a report of several, run them through CTest "
                             "(ctest --output-junit FILE).\n");
        return EXIT_FAILURE;
    }
    if (GTEST_FLAG_GET(break_on_failure)) {
        // A debugger watches this process, and several tests run in children of their own.
        std::fprintf(stderr, "--gtest_break_on_failure takes one test, run once, which runs in this process for a "
                             "debugger: pick it with --gtest_filter=Suite.Test. To end a repeated run at its first "
                             "failure, use --gtest_fail_fast.\n");
        return EXIT_FAILURE;
    }
    return RunEachApart(tests);
}
