/*
 * Tests that settings and files survive restarts, sudden kills, a damaged store and a disk without
 * room. Kills are real: a forked child plays the game and dies by signal, and the parent then
 * starts on the same folder to see what was kept. A full disk is imitated by a limit on file size.
 * Both tools act on whole processes, so the platform is stopped before a fork and the limit is
 * lifted by a destructor.
 */
#include "platform/files.h"
#include "platform/platform_test.h"
#include "platform/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <thread>

namespace tobbin {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// While one exists no file can grow, even for root.
class FullDisk {
public:
    FullDisk() {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops to 0. The hard one stays, as a process without privileges
        // could not raise it again.
        const rlimit none{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class Storage : public PlatformTest {
protected:
    /// Runs `play` as another start of the game, which is killed when that returns or after so long.
    void PlayAndKill(const std::function<void()>& play, std::optional<std::chrono::milliseconds> killAfter = {}) {
        // Stopped before the fork, so that the child does not inherit an open store and the parent
        // holds none while the child writes.
        Platform::Stop();
        const pid_t child = fork();
        if (child == 0) {
            Platform::Start(options);
            play();
            // SIGKILL cannot be caught, so no Stop, destructor or exit handler gets a chance to
            // save.
            raise(SIGKILL);
        }
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
        }
        waitpid(child, nullptr, 0);
        Platform::Start(options);
    }
};

TEST_F(Storage, AwkwardKeysAndValuesSurviveARestart) {
    const std::vector keys{"Times Died"s, "Times Died "s, "times died"s, "it's \"x\"; --"s,
                           ""s,           "12"s,          "a\0b"s,       "\xff\x01"s};
    // The value goes on after a null byte, so one cut off there would not compare equal.
    for (const std::string& key : keys) Settings::SetString(key, key + "\0!"s);
    Settings::SetInt("least", INT_MIN);
    Settings::SetFloat("tenth", 0.1f);
    Settings::SetFloat("whole", 3);
    Settings::SetFloat("nan", NAN);
    Settings::SetString("digits", "7");
    Settings::SetString("blank", "");
    Restart();

    for (const std::string& key : keys) EXPECT_EQ(Settings::GetString(key, "lost"), key + "\0!"s);
    EXPECT_EQ(Settings::GetInt("least"), INT_MIN);
    EXPECT_EQ(Settings::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Settings::GetFloat("whole"), 3);
    EXPECT_TRUE(std::isnan(Settings::GetFloat("nan")));
    EXPECT_EQ(Settings::GetString("blank", "lost"), "");
    // A value read as another type counts as missing and gives the default.
    EXPECT_EQ(Settings::GetInt("whole", -1), -1);
    EXPECT_EQ(Settings::GetInt("digits", -1), -1);
    EXPECT_EQ(Settings::GetString("least", "other type"), "other type");
}

TEST_F(Storage, DeletedKeysStayDeleted) {
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    Restart();
    Settings::DeleteAll();
    Settings::SetString("b", "again");
    EXPECT_FALSE(Settings::HasKey("a"));
    Restart();
    EXPECT_EQ(Settings::Keys(), std::vector{"b"s});
    EXPECT_EQ(Settings::GetString("b"), "again");
}

TEST_F(Storage, ChangesReachTheDiskInTheFrameOfASaveOrWithinASecond) {
    PlayAndKill([] {
        Settings::SetInt("waited", 1);
        // Sixty frames of 1/60 second make up the one second, without a call to Save.
        for (int frame = 0; frame < 60; ++frame) Frame();
    });
    PlayAndKill([] {
        Settings::SetInt("saved", 1);
        Settings::Save();
        // Set after Save but before the frame ends, and still expected to be kept: the writing is
        // done by the frame, not by Save.
        Settings::SetInt("same frame", 1);
        Frame();
        Settings::SetInt("too late", 1);
    });
    EXPECT_THAT(Settings::Keys(), testing::ElementsAre("same frame", "saved", "waited"));
}

TEST_F(Storage, AKillInTheMiddleOfWritingNeverSplitsAPurchase) {
    // Runs at least 20 rounds, and on until a purchase has reached the disk, as early kills may
    // come before the first save. Each round waits a millisecond longer, which moves the kill to
    // another point of the work.
    for (int round = 0; round < 20 || Settings::GetInt("owned") == 0; ++round) {
        ASSERT_LT(round, 500);
        PlayAndKill(
            [] {
                for (;;) {
                    Settings::SetInt("coins", Settings::GetInt("coins") - 1);
                    Settings::SetInt("owned", Settings::GetInt("owned") + 1);
                    Settings::Save();
                    Frame();
                }
            },
            std::chrono::milliseconds(2 + round));
        ASSERT_EQ(Platform::StartupNotice(), "");
        ASSERT_EQ(Settings::GetInt("coins"), -Settings::GetInt("owned"));
    }
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndThePlayerIsTold) {
    for (const char* keptAs : {"settings.db.damaged", "settings.db.2.damaged"}) {
        // The name at the end makes the two contents differ, so a second copy written over the
        // first would show.
        const std::string rubbish = std::string(5000, 'x') + keptAs;
        Platform::Stop();
        Files::Write("settings.db", rubbish);
        Platform::Start(options);
        EXPECT_THAT(Platform::StartupNotice(), HasSubstr(keptAs));
        EXPECT_EQ(Files::Read(keptAs), rubbish);
    }
    Settings::SetInt("Coins", 5);
    Restart();
    EXPECT_EQ(Platform::StartupNotice(), "");
    EXPECT_EQ(Settings::GetInt("Coins"), 5);
}

TEST_F(Storage, OnAFullDiskTheGameStartsWithItsOldDataAndSavesOnceThereIsRoom) {
    Settings::SetInt("Coins", 5);
    Files::Write("HouseData/house.json", "old");
    Platform::Stop();
    int coinsAtStart = 0;
    std::optional<std::string> houseWhileFull;
    {
        const FullDisk full;
        Platform::Start(options);
        coinsAtStart = Settings::GetInt("Coins");
        for (int coins = 6; coins <= 9; ++coins) {
            Settings::SetInt("Coins", coins);
            Files::WriteOrRetry("HouseData/house.json", "new");
            // Each frame lasts a full second, so saving falls due four times, yet the failure may
            // be logged only once.
            Frame(1);
        }
        houseWhileFull = Files::Read("HouseData/house.json");
    }
    EXPECT_EQ(coinsAtStart, 5);
    EXPECT_EQ(houseWhileFull, "new");
    // The detour names the same file by another path, which reads the disk and not the content
    // waiting to be written.
    EXPECT_EQ(Files::Read("HouseData/../HouseData/house.json"), "old") << "on the disk itself";
    EXPECT_EQ(Files::List("HouseData").size(), 1U);
    EXPECT_EQ(LinesWith("Could not save"), 1);
    EXPECT_EQ(LinesWith("Could not write"), 1);

    Frame(1);
    EXPECT_EQ(LinesWith("Saving works again"), 1);
    EXPECT_EQ(Files::Read("HouseData/../HouseData/house.json"), "new");
    Restart();
    EXPECT_EQ(Settings::GetInt("Coins"), 9);
}

} // namespace
} // namespace tobbin
