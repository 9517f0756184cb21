/*
 * Exercises the daily word hunt: letters finish a word, the word completes the day, and the day
 * may then be claimed once. Tests move a simulated clock and step a frame afterwards, since the
 * manager notices a new day while frames run. State is checked in the manager, in Settings and in
 * the player's balances, because streak, letters and claims have to survive a restart. Values
 * planted before or during the boot stand for an earlier session, including damaged ones.
 */
#include "game/control/cs_mossa_run.h"
#include "game/foundation/player_data.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/missions/mission.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "support/log_lines.h"

#include <gmock/gmock.h>

namespace tobbin {
namespace {

// Looks the manager up at each call instead of keeping a reference, so it must not be used before
// the game has booted.
DailyTaskManager& Hunt() {
    return *DailyTaskManager::Manager;
}

class WordHunt : public GameTest {
protected:
    void FinishWord() {
        // The length is taken once, before the first letter, so finishing the word cannot change
        // the number of rounds. It awards a full word's worth and therefore expects no letters to
        // have been collected yet.
        for (auto left = Hunt().GetCurrentWord().size(); left > 0; --left) Hunt().AwardLetter();
        Step();
    }
    void PassDays(int days) {
        // The clock alone changes nothing in the game; the frame after it lets the new day be
        // noticed.
        Clock::Advance(TimeSpan::FromDays(days));
        Step();
    }
};

// The streak survives the first day after the seventh word, as that day's word can still be
// finished. It falls to 0 when a further day passes without one. The total goes on counting: 1 at
// the start, 7 in the loop and 1 more make 9.
TEST_F(WordHunt, AWordADayKeepsTheStreakAndAMissedDayEndsIt) {
    BootAsReturningPlayer();
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(DailyTaskManager::WordAvailable()) << day;
        FinishWord();
        EXPECT_FALSE(DailyTaskManager::WordAvailable());
        EXPECT_EQ(Settings::GetInt("CurrentDay"), day);
        PassDays(1);
    }
    EXPECT_EQ(Hunt().CurrentDay, 7);
    PassDays(1);
    EXPECT_EQ(Hunt().CurrentDay, 0);
    EXPECT_EQ(Hunt().TotalDaysPlayed, 9);
    EXPECT_EQ(PlayerData::DailyWordsCompleted.Get(), 7);
}

TEST_F(WordHunt, LettersArePlacedOnTheTrackAndStoredOneByOne) {
    // A word of three letters is planted, so the three awards below finish it exactly.
    BootAsReturningPlayer("set text CurrentWord run\nset int PromoChestClaimed 1\nremote DailyWordTime 15");
    Play("tap TapToPlay\nautopilot on");
    // Waits for a letter to appear on the track while the autopilot runs; the awards below are
    // then made directly, without collecting it.
    EXPECT_TRUE(Game().WaitUntil([] { return csMossaRun::Instance->SpawnedDailyLetter; }, 120));
    Hunt().AwardLetter();
    EXPECT_EQ(Settings::GetInt("NumLetters"), 1);
    Hunt().AwardLetter();
    Hunt().AwardLetter();
    // Finishing the word counts the day but must leave the chest claim from the save untouched.
    Play("frames 2\nexpect int CurrentDay 1\nexpect int PromoChestClaimed 1");
}

TEST_F(WordHunt, ADayIsPaidOnceAndOnlyAfterItsWord) {
    BootAsReturningPlayer("set int TotalDaysPlayed 2");
    // Claiming before the word is finished must give nothing and must not use up the day's claim,
    // which still pays 2 below.
    Hunt().ClaimRewards();
    EXPECT_EQ(PlayerData::CurrencyThree.Get(), 0);
    FinishWord();
    Hunt().ClaimRewards();
    Hunt().ClaimRewards();
    EXPECT_EQ(PlayerData::CurrencyThree.Get(), 2);
    EXPECT_EQ(PlayerData::Gems.Get(), 0);

    PassDays(1);
    FinishWord();
    Hunt().ClaimRewards();
    // The player starts with 200 coins, and the third day adds 2000.
    EXPECT_EQ(PlayerData::Coins.Get(), 2200);
}

TEST_F(WordHunt, ADayClaimedBeforeARestartCannotBeClaimedAgain) {
    // The claim is stored under a key that contains the day's number, so day 5 is recognised as
    // paid after a restart.
    BootAsReturningPlayer("set int TotalDaysPlayed 5\nset int \"Day 5Claimed\" 1\nset int CurrentDay 1");
    EXPECT_FALSE(DailyTaskManager::WordAvailable());
    EXPECT_FALSE(Hunt().CanClaimToday());
}

TEST_F(WordHunt, ASaveNeitherSkipsANewDayNorKeepsADateFromAWrongClock) {
    BootAsReturningPlayer();
    // No frame is stepped here, so the new day has not been noticed when Save runs. The stored
    // date must stay at the day of the boot, or the new day would be lost.
    Clock::Advance(TimeSpan::FromDays(1));
    Hunt().Save();
    EXPECT_THAT(Settings::GetString("TimeOfLastCheck"), testing::StartsWith("2026-03-02"));

    // The clock runs 400 days ahead and is noticed there before it is put back. The next save must
    // store the present day, not the one far in the future.
    PassDays(400);
    Clock::Advance(TimeSpan::FromDays(-400));
    Hunt().Save();
    EXPECT_THAT(Settings::GetString("TimeOfLastCheck"), testing::StartsWith("2026-03-03"));
}

TEST_F(WordHunt, TheFreeSpinReturnsWithADayThatIsNoticedFromSixOClock) {
    BootAsReturningPlayer();
    // Both advances add a day to the total, but the first does not bring the spin back. The second
    // is 24.2 hours long, so it ends 12 minutes later in the day than the first, which takes it
    // past six o'clock.
    Play("advance 17.9\nframes 1\nexpect int TotalDaysPlayed 2\nexpect int isFirstSpin 0");
    Play("advance 24.2\nframes 1\nexpect int TotalDaysPlayed 3\nexpect int isFirstSpin 1");
    Hunt().UseFirstSpin();
    Play("expect int isFirstSpin 0");
}

TEST_F(WordHunt, ABracketedCalendarIsReadAndABadItemGivesNothing) {
    // Has to exist before the boot, because the calendar is read during it and the complaint about
    // the bad item would be missed.
    const LogLines log;
    BootAsReturningPlayer(R"(remote WordHuntDayRewards "[ -10,+2,2x0,2000,Dorid the Dino ]"
        set int TotalDaysPlayed 77
        set int NumLetters 40
        set text StartingDate nonsense)");
    using enum DailyReward::CurrentType;
    const auto& days = Hunt().DaysOnMainPage;
    // The brackets and blanks are dropped and five days remain. -10 is read as 10 gems, +2 as
    // keys, 2000 as coins and a name as a character. The unreadable 2x0 keeps its place as a day
    // without rewards, so the days after it do not move up.
    ASSERT_EQ(days.size(), 5u);
    EXPECT_EQ(days[0]->rewards.at(0).CurrencyType, Gems);
    EXPECT_EQ(days[0]->rewards.at(0).Amount, 10);
    EXPECT_EQ(days[1]->rewards.at(0).CurrencyType, Keys);
    EXPECT_TRUE(days[2]->rewards.empty());
    EXPECT_EQ(days[3]->rewards.at(0).CurrencyType, Coins);
    EXPECT_EQ(days[4]->rewards.at(0).CharacterID, 16);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("2x0")));
    EXPECT_EQ(Hunt().TotalDaysPlayed, 1);
    EXPECT_EQ(Hunt().GetCurrentDayIntoStreak(), 1) << "a calendar too short for the days played starts again";
    Mission::SaveAll();
    Play("expect int TotalDaysPlayed 1\nexpect int DaysComplete 1");
    // The stored count of 40 letters fits no word and starts again at 0.
    EXPECT_EQ(Hunt().GetCurrentLetterIndex(), 0);
}

/// Days away, and the coins given for them.
class ReturningGift : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ReturningGift, GrowsWithTheDaysAway) {
    const auto [days, gift] = GetParam();
    // Written before the boot, since the absence is worked out from the date found on loading.
    Settings::SetString("TimeOfLastCheck", Clock::Now().AddDays(-days).ToText());
    BootAsReturningPlayer();
    Step(3);
    EXPECT_EQ(PlayerData::Coins.Get(), 200 + gift);
    EXPECT_EQ(playtest::IsTextShowing("coins for returning!"), gift > 0);
    // However long the absence, it adds a single day to the total of 1.
    EXPECT_EQ(Hunt().TotalDaysPlayed, 2) << "the absence has no odd seconds, and is noticed all the same";
}

// 4 and 5 days lie on either side of the first gift. The gift does not grow in proportion: 750 for
// 5 days would make 6000 for 40, but 3000 is expected.
INSTANTIATE_TEST_SUITE_P(, ReturningGift,
                         testing::Values(std::pair{4, 0}, std::pair{5, 750}, std::pair{12, 2500}, std::pair{40, 3000}));

} // namespace
} // namespace tobbin
