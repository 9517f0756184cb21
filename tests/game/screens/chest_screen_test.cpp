/*
 * Covers the chest queue and the window that shows it: prices, timers, early opening, purchases,
 * free chests and the cards of an opening. A queued chest is started, waits for its time and is
 * then opened, which plays a sequence that ends when the cards have been turned. Tests plant the
 * queue through settings such as firstChest, advance the clock by hours and follow with frames so
 * the timers are seen to run. Some calls go straight to the window, to try actions for which no
 * button is offered. Recorders count events and sounds to check order and repetition.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/progression/chests/chest_manager.h"
#include "game/screens/chests/menu_chests.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

ChestManager& Chests() {
    return *ChestManager::instance;
}

// Goes through the manager to the window it owns, so both are available only once the game has
// booted.
MenuChests& Window() {
    return *Chests().ChestUI;
}

class ChestScreen : public GameTest {
protected:
    /// Taps through an opening, and counts its cards.
    int TurnCards() {
        int taps = 0;
        // Runs until the opening window closes by itself, so the count is the number of cards and
        // is 0 if nothing was opened. The button comes back after each card, which is why every
        // round waits for it.
        for (; Window().ChestOpeningWindow->IsActiveSelf(); ++taps) {
            Play("until control ClickToContinueButton 8\ntap ClickToContinueButton");
        }
        return taps;
    }
};

TEST_F(ChestScreen, PricesAreReadAtEveryShowingAndBadTextGivesTheDefaults) {
    struct Case {
        const char* text;
        int coins, keys;
    };
    BootAsReturningPlayer();
    // Brackets, blanks and the minus sign are ignored. The pair is taken whole or not at all: a
    // lone 700 gives 10000 and 90, not 700 and 90.
    for (const Case& c : {Case{"[ 5000, -120 ]", 5000, 120}, Case{"cheap", 10000, 90}, Case{"700,45", 700, 45},
                          Case{"700", 10000, 90}}) {
        SCOPED_TRACE(c.text);
        // Changed between showings of the same window, so prices remembered from an earlier
        // showing would fail.
        RemoteConfig::SetDefaults({{"ChestPrices", c.text}});
        Window().Show();
        EXPECT_EQ(Window().StandardChestPrice, c.coins);
        EXPECT_EQ(Window().UltimateChestPrice, c.keys);
        EXPECT_TRUE(playtest::IsTextShowing(std::to_string(c.coins))); // Written plain: "10000", not "10,000".
        EXPECT_TRUE(playtest::IsTextShowing(std::to_string(c.keys)));
    }
}

TEST_F(ChestScreen, OpeningEarlyCostsTheTimeLeftAndOnlyWhileATimerRuns) {
    BootAsReturningPlayer("set int firstChest 2\nset int secondChest 2\nset protected CurrencyThreeValue 9");
    Play("tap OpenWindow");
    // No timer runs yet, so this must neither charge nor open anything.
    Window().OpenChestEarly();
    // Three of the four hours have passed, and the last one costs 10 keys. The player has 9, so
    // both chests stay in the queue.
    Play("tap OpenNowButton\nadvance 3\nframes 2\ntap OpenEarlyButton");
    EXPECT_EQ(Window().EarlyUnlockCost, 10);
    EXPECT_EQ(Chests().curChests.size(), 2u);

    // The timer is now long over and the cost must be 0. Opening early does nothing any more, and
    // the keys stay at 9.
    Play("advance 9\nframes 2");
    Window().CheckEarlyUnlockCost();
    Window().OpenChestEarly();
    EXPECT_EQ(Window().EarlyUnlockCost, 0);
    Play("expect protected CurrencyThreeValue 9\ntap OpenNowButton");
    EXPECT_EQ(TurnCards(), 3);
    // The second chest has moved up to the first place and waits to be started.
    Play("expect text \"START OPENING!\"\nexpect int firstChest 2\nexpect int secondChest 0");
}

TEST_F(ChestScreen, APurchaseAndAGiftLeaveTheTimerRunningAndAFullQueueCostsNothing) {
    BootAsReturningPlayer("set int Coins 45000\nset int firstChest 2");
    Play("tap OpenWindow\ntap OpenNowButton\nadvance 1");
    // The queue holds four chests and one is there already. Three purchases at 10000 coins fill it
    // and leave 15000; the fourth is refused although the coins would cover it.
    for (int purchase = 0; purchase < 4; ++purchase) Play("tap PaidChestUnlockBtn");
    Play("expect text \"NOT ENOUGH SPACE\"\nexpect int Coins 15000\nkey Escape");

    // As the death screen's promotion opens it.
    Chests().CurrentOpeningChest = Chests().TutorialChest;
    Window().OpenChest(Chests().TutorialChest);
    TurnCards();
    // Two of four hours have gone by since the start, so just under two remain. The last place is
    // still taken, which shows that the gift used none of the queue.
    Play("advance 1\nframes 2\nexpect text 01:59:\nexpect int fourthChest 2");
}

// The cards are not turned at all: the goods must be in the player's hands as soon as the key is
// spent, so leaving during the opening loses nothing.
TEST_F(ChestScreen, ConsumablesAreStoredAsSoonAsTheyAreWon) {
    using Prize = ChestReward::SubReward::SubRewardType;
    using Family = ChestReward::RewardType;
    BootAsReturningPlayer("set protected CurrencyThreeValue 90");
    const int boards = PlayerData::Helmet, headStarts = PlayerData::SuperBoost;
    // The rewards are replaced to make the outcome certain. The second prize sits in the gem
    // family but is a head start, so the credit must follow the inner type.
    Chests().PremiumChest->Rewards = {{Family::Boosts, 1, {{Prize::Boards, 1, 3}}},
                                      {Family::Gems, 1, {{Prize::HeadStarts, 1, 2}}}};
    Play("tap OpenWindow\ntap KeyChestUnlockBtn\nexpect protected CurrencyThreeValue 0");
    EXPECT_EQ(PlayerData::Helmet.Get(), boards + 3);
    EXPECT_EQ(PlayerData::SuperBoost.Get(), headStarts + 2);
}

TEST_F(ChestScreen, FreeChestsAreBlockedAfterTheAllowance) {
    BootAsReturningPlayer("remote ChestVideoAllowance 2");
    Play("wait 1\ntap OpenWindow");
    // Each free chest takes a watched video and shows two cards, fewer than the three of a
    // standard chest.
    for (int video = 0; video < 2; ++video) {
        Play("wait 1\ntap FreeChestBttn\ninclude watch_video.inc");
        EXPECT_EQ(TurnCards(), 2);
    }
    Play("expect text 04:59:\nexpect no control FreeChestBttn");
    // Called directly because the button is gone. Escape leading straight back to the main menu
    // shows that no video or opening has started.
    Window().WatchVideoForChest();
    Play("wait 2\nkey Escape\nexpect screen MenuMain2");
}

TEST_F(ChestScreen, AnOpeningIsReportedBeforeWhatItPays) {
    BootAsReturningPlayer("set protected CurrencyThreeValue 90");
    // Shared with the recorder, which keeps its own hold on the list and so can still be called
    // after this test body has ended.
    const auto events = std::make_shared<std::vector<std::string>>();
    Analytics::SetRecorder([events](const AnalyticsEvent& event) { events->push_back(event.name); });
    Play("tap OpenWindow");
    // Drops what opening the window reported, so the first event left belongs to the purchase.
    events->clear();
    Play("tap KeyChestUnlockBtn");
    // Four prizes; those that are goods rather than a currency report no earning.
    ASSERT_GE(events->size(), 3u);
    EXPECT_EQ(events->front(), "ChestOpen");
    EXPECT_EQ(events->back(), "spend_virtual_currency");
    // Leaves out the opening at the front and the spend at the back; everything between them has
    // to be an earning.
    EXPECT_EQ(std::count(events->begin(), events->end(), "earn_virtual_currency"), std::ssize(*events) - 2);
}

TEST_F(ChestScreen, AWaitingTimerCallsAtEveryRefreshAndAReadyChestShowsItsOpeningTime) {
    BootAsReturningPlayer("set int firstChest 2\nset int Coins 30000");
    const auto powerUps = std::make_shared<int>(0);
    Audio::SetRecorder([powerUps](const AudioClip& clip, const AudioSource&) {
        if (clip.name == "power_up") ++*powerUps;
    });
    // Sets the counter to zero before the lines are played, so each number belongs to those lines
    // alone.
    const auto heardAfter = [&](const std::string& lines) {
        *powerUps = 0;
        Play(lines);
        return *powerUps;
    };
    EXPECT_EQ(heardAfter("tap OpenWindow\nexpect text \"OPENS IN 4 HOURS\""), 1);
    // A purchase redraws the window as the chest arrives and again for the purchase; a refused one redraws it too.
    EXPECT_EQ(heardAfter("tap PaidChestUnlockBtn"), 2);
    // One chest was planted and one bought, so these two purchases fill the queue and use the last
    // of the 30000 coins.
    Play("wait 1\ntap PaidChestUnlockBtn\nwait 1\ntap PaidChestUnlockBtn\nwait 1");
    EXPECT_EQ(heardAfter("tap PaidChestUnlockBtn\nexpect text \"NOT ENOUGH SPACE\"\nkey Escape"), 1);
    // Once a timer runs, no chest calls any more, even when a refused purchase redraws the window.
    EXPECT_EQ(heardAfter("tap OpenNowButton\ntap PaidChestUnlockBtn\nkey Escape"), 0);

    // 4.1 hours take the chest just past its time. The window is closed and opened again so that
    // the ready state is drawn afresh.
    Play("advance 4.1\nframes 2\nkey Escape\ntap OpenWindow");
    Play("expect text \"OPEN NOW!\"\nexpect text READY!\nexpect text 04:00:00");

    // The chest behind the one opened waits for its timer: it calls once the opening has closed, not while it plays.
    EXPECT_EQ(heardAfter("tap OpenNowButton\nwait 6"), 0);
    *powerUps = 0;
    // The counter was cleared just before, so the single call checked next falls within the
    // turning of the cards or the closing after it.
    EXPECT_EQ(TurnCards(), 3);
    EXPECT_EQ(*powerUps, 1);
}

/// The standard chest's unlock time in minutes, and the note that a ready chest shows for it.
class ChestOpeningTime : public GameTest, public testing::WithParamInterface<std::pair<int, std::string_view>> {};

TEST_P(ChestOpeningTime, IsWrittenInHoursOnlyPastAnHour) {
    const auto [minutes, note] = GetParam();
    BootAsReturningPlayer(fmt::format("remote ChestOpenTime {}\nset int firstChest 2", minutes));
    // Advances the unlock time and six minutes more, so the chest is ready: 90 minutes become 1.6
    // hours.
    Play(fmt::format("tap OpenWindow\ntap OpenNowButton\nadvance {}\nframes 2\nkey Escape\ntap OpenWindow",
                     minutes / 60.0 + 0.1));
    EXPECT_THAT(playtest::VisibleTexts(), testing::Contains(note));
}

// Exactly 60 minutes still count as minutes, and 90 are split into one hour and 30. A 0 is always
// put before the hours, which makes 010 of ten, while 5 minutes get none.
INSTANTIATE_TEST_SUITE_P(, ChestOpeningTime,
                         testing::Values(std::pair{90, "01:30:00"}, std::pair{60, "00:60:00"}, std::pair{5, "00:5:00"},
                                         std::pair{600, "010:00:00"}));

// Escape must not lead out of the tutorial, neither before the first chest is opened nor after its
// cards. The chest opens at the first tap without a timer, and the home button is the way back.
TEST_F(ChestScreen, TheTutorialLeadsThroughTheFirstChestAndHome) {
    BootAsReturningPlayer("set int \"Times Died\" 3\nset int firstChest 4\nset int IsFirstCharUpgrade 0");
    Play("wait 1\ntap OpenWindow\nkey Escape\nexpect text \"Open your first chest!\"\ntap OpenNowButton");
    EXPECT_EQ(TurnCards(), 3);
    Play("key Escape\nexpect screen MenuChests\ntap HomeButton\nexpect no screen MenuChests\nexpect int firstChest 0");
    Play("until control TapToPlay 1");
}

} // namespace
} // namespace tobbin
