/*
 * Tests the weights and draws of chest rewards, the queue of up to four chests and the timers for
 * opening and for the free chest block. The queue is mirrored in settings, one number per place,
 * which lets the tests seed it at boot and read it back through play scripts.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "game/progression/chests/chest_draw.h"
#include "game/progression/chests/chest_manager.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <set>

namespace tobbin {
namespace {

ChestManager& Chests() {
    return *ChestManager::instance;
}

TEST(ChestDraw, TheChancesOfDrawnKindsAreSharedAmongTheRest) {
    using enum ChestReward::RewardType;
    const std::vector<ChestReward> rewards{{Coins, 40}, {Gems, 30}, {Keys, 20}, {CharacterToken, 10}};
    // Rewards drawn earlier are passed as pointers into the same list, which the vector must not
    // reallocate while they are in use.
    const auto expectWeights = [&](std::vector<const ChestReward*> earlier, std::vector<float> weights) {
        EXPECT_THAT(ChestDrawWeights(rewards, earlier), testing::Pointwise(testing::FloatNear(0.01f), weights));
    };
    expectWeights({}, {40, 30, 20, 10});
    // The 40 of the drawn coins is split equally over three kinds, 13.33 each. Drawing gems next
    // splits their 43.33 in two, so keys reach 33.33 + 21.67 = 55.
    expectWeights({&rewards[0]}, {0, 43.33f, 33.33f, 23.33f});
    expectWeights({&rewards[0], &rewards[1]}, {0, 0, 55, 45});
}

using ChestQueue = GameTest;

TEST_F(ChestQueue, NoChestRepeatsAKindOfReward) {
    BootAsReturningPlayer();
    // The draw is random, so many openings are tried to make a repeated kind likely to show.
    for (int opening = 0; opening < 200; ++opening) {
        std::set<ChestReward::SubReward::SubRewardType> kinds;
        for (const auto& prize : DrawChestRewards(*Chests().PremiumChest, 4)) kinds.insert(prize.thisReward);
        ASSERT_EQ(kinds.size(), 4u);
    }
}

TEST_F(ChestQueue, EveryChangeIsStoredByWhichChestItIsAndAFifthIsDropped) {
    BootAsReturningPlayer();
    // Code 9 takes no place and 1 comes when the queue is full, leaving 2, 2, 3, 4. Removing the
    // first moves the rest forward and stores 0 in the last place.
    for (const int code : {2, 2, 9, 3, 4, 1}) Chests().AddChest(code);
    Play("expect int thirdChest 3\nexpect int fourthChest 4");
    Chests().RemoveFirstChest();
    Play("expect int firstChest 2\nexpect int thirdChest 4\nexpect int fourthChest 0");
}

TEST_F(ChestQueue, StoredChestsAreQueuedAgainAndEachEarnedOneTwinkles) {
    std::vector<std::string> sounds;
    // Set before boot because the stored chests are queued during it, and cleared afterwards since
    // the recorder refers to a local list.
    Audio::SetRecorder([&](const AudioClip& clip, const AudioSource&) { sounds.push_back(clip.name); });
    BootAsReturningPlayer("set int firstChest 2\nset int secondChest 1\nset int thirdChest 4\nset int fourthChest 3");
    Audio::SetRecorder({});

    EXPECT_THAT(Chests().curChests, testing::ElementsAre(Chests().StandardChest, Chests().FreeChest,
                                                         Chests().TutorialChest, Chests().PremiumChest));
    EXPECT_EQ(std::ranges::count(sounds, "star"), 2) << testing::PrintToString(sounds);
    Play("expect int firstChest 2\nexpect int fourthChest 3");
}

TEST_F(ChestQueue, ATimerThatWasRunningGoesOnWithoutTheScreenBeingOpened) {
    // 77 matches no chest and 13 is no month, so the boot must cope with both and still resume the
    // valid opening timer.
    BootAsReturningPlayer(R"(set int firstChest 77
        set int secondChest 2
        set int isOpening 1
        set int endYear 2026
        set int endMonth 3
        set int endDay 2
        set int endHours 13
        set int endMins 0
        set int endSecs 0
        set int freeBlock 1
        set int freeEndMonth 13)");
    Play("advance 0.9\nframes 2\nexpect int readyToOpen 0\nexpect int freeBlock 0");
    Play("advance 0.2\nframes 2\nexpect int readyToOpen 1");
}

TEST_F(ChestQueue, TheEndOfTheFreeChestBlockIsAnnouncedUnlessARunIsOn) {
    BootAsReturningPlayer();
    Chests().StartFreeChestBlock();
    Play("advance 4.9\nframes 2\nexpect int freeBlock 1\nadvance 0.2\nframes 2\nexpect text \"FREE CHESTS\"");
    Play("key Escape\ntap TapToPlay\nwait 1");
    // The first block has already ended, so a second is started to let it run out during a run,
    // where no message may appear.
    Chests().StartFreeChestBlock();
    Play("advance 6\nframes 1\nexpect int freeBlock 0\nexpect no text \"FREE CHESTS\"");
}

} // namespace
} // namespace tobbin
