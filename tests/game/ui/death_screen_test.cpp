/*
 * Checks what happens between a crash and the next run: the revive offer with its price and
 * countdown, then the death screen with its tally, rewards and buttons. Most tests boot, crash and
 * then either skip the offer or pay for it, setting GameData figures in between to control what
 * the screen shows. The tally runs as a routine over several frames, and HasSeenDeathScreenThisRun
 * turns true when it is done, so tests wait on that flag. Where the card shows nothing, the audio
 * recorder supplies the order and timing of the counts.
 */
#include "game/ui/menu_test.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scenes.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/chests/chest_manager.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/run/menu_death.h"
#include "game/ui/run/menu_resurrection.h"
#include "game/world/layers.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace tobbin {
namespace {

// One recorded sound and the game time at which it was played.
struct Heard {
    std::string name;
    float at;
};

class DeathScreen : public MenuTest {
protected:
    static MenuDeath& Death() { return *Menus().m_MenuDeath; }

    /// The tally's sounds from now on, until the recorder is taken away.
    static std::shared_ptr<std::vector<Heard>> HearTheTally() {
        // The list is shared with the recorder, so it stays valid for as long as either the test
        // or the recorder holds it.
        const auto heard = std::make_shared<std::vector<Heard>>();
        Audio::SetRecorder([heard](const AudioClip& clip, const AudioSource&) {
            // Other sounds are dropped, so the tests can compare the whole list and rely on fixed
            // indices.
            if (clip.name.starts_with("tally") || clip.name == "fanfare") heard->push_back({clip.name, Time::Now()});
        });
        return heard;
    }

    static std::vector<std::string> Names(const std::vector<Heard>& heard) {
        std::vector<std::string> names;
        for (const Heard& sound : heard) names.push_back(sound.name);
        return names;
    }

    /// Ends a run with these figures (the coins as collected, unless given) and opens the death screen, listening to
    /// its tally from the crash on.
    std::shared_ptr<std::vector<Heard>> DieHearingTheTally(float score, int distance, std::optional<int> coins = {}) {
        Play("tap TapToPlay");
        Crash();
        // The figures go in after the crash and before the skip, so they replace what the run
        // collected by the time the death screen reads them. The recorder also has to be in place
        // before the skip, or the first count could be missed.
        GameData::ScoreThisRun = score;
        GameData::DistanceThisRun = distance;
        if (coins) GameData::CoinsCollectedOnRun = *coins;
        auto heard = HearTheTally();
        Play("tap TapToSkip\nuntil screen MenuDeath 2");
        return heard;
    }
};

TEST_F(DeathScreen, CountsARunOnceHoweverOftenItShows) {
    Boot();
    PlayAndDie();
    const auto total = PlayerData::TotalScore.Get();
    EXPECT_GT(total, 0);
    // Coming back from the shop shows the screen again; deaths, total score and the event count
    // must not move.
    Play("wait 3\ntap ShopButton\nwait 0.5\ntap Back\nexpect screen MenuDeath");
    EXPECT_EQ(PlayerData::TimesDied.Get(), 11);
    EXPECT_EQ(PlayerData::TotalScore.Get(), total);
    EXPECT_EQ(CountEvents("run_finished"), 1);
}

TEST_F(DeathScreen, TheTallyTruncatesAndALaterShowingRounds) {
    Boot();
    Play("tap TapToPlay");
    Crash();
    // The fraction tells the two paths apart: the tally ends on 1,234 by truncating, and a showing
    // after it writes 1,235 by rounding.
    GameData::ScoreThisRun = 1234.6f;
    Play("tap TapToSkip\nuntil screen MenuDeath 2");
    EXPECT_EQ(Death().ScoreValue->GetText(), "0");
    ASSERT_TRUE(StepUntil([] { return GameData::HasSeenDeathScreenThisRun; }));
    EXPECT_EQ(Death().ScoreValue->GetText(), "1,234");
    Death().Show();
    EXPECT_EQ(Death().ScoreValue->GetText(), "1,235");
}

TEST_F(DeathScreen, ASecondShowingDuringTheTallyCountsBesideTheFirst) {
    Boot();
    Play("tap TapToPlay");
    Crash();
    GameData::CoinsCollectedOnRun = 500;
    Play("tap TapToSkip\nuntil screen MenuDeath 2\nwait 1");
    // This starts a second count while the first is still running, and both write the same label.
    // The first reaches 500 and sets the flag, then the second overwrites it with a lower figure
    // until it reaches 500 too.
    Death().Show();
    ASSERT_TRUE(StepUntil([] { return GameData::HasSeenDeathScreenThisRun; }, 3));
    EXPECT_EQ(Death().CoinsValue->GetText(), "500");
    ASSERT_TRUE(StepUntil([] { return Death().CoinsValue->GetText() != "500"; }, 3));
    EXPECT_TRUE(StepUntil([] { return Death().CoinsValue->GetText() == "500"; }, 3));
}

// Score, distance and coins are each counted to the tally sound, but the card has no row for the distance.
TEST_F(DeathScreen, TheTallyShowsTheScoreAndTheCoinsAndTheDistanceIsOnlyHeard) {
    Boot("set int BestScore 1000000");
    const auto heard = DieHearingTheTally(300, 4321, 20);

    std::map<const ui::Text*, std::string> texts;
    // Takes every text of the panel as it stands before the counting, so that any label the tally
    // writes to can be found by its change.
    Death().Panel->ForEach<ui::Text>([&](const ui::Text& text) { texts[&text] = text.GetText(); }, true);
    std::map<const ui::Text*, float> firstWritten;
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& [text, was] : texts) {
            // Only the first change of a text is timed; later steps of the same count are ignored.
            if (text->GetText() != was && !firstWritten.contains(text)) firstWritten[text] = Time::Now();
        }
        return GameData::HasSeenDeathScreenThisRun;
    }));
    Audio::SetRecorder({});

    std::vector<std::string> written;
    for (const auto& [text, at] : firstWritten)
        written.push_back(text->Self().Parent()->Name() + "/" + text->Self().Name());
    // The label behind CoinsValue is named Caption in the scene, under Coins. A third entry would
    // mean that the distance is written somewhere.
    EXPECT_THAT(written, testing::UnorderedElementsAre("Figures/ScoreValue", "Coins/Caption"));
    EXPECT_EQ(Death().ScoreValue->GetText(), "300");
    EXPECT_EQ(Death().CoinsValue->GetText(), "20");

    ASSERT_THAT(Names(*heard), testing::ElementsAre("tally", "tally_end", "tally", "tally_end", "tally", "tally_end"));
    // The sounds come in pairs: 0 and 1 are the score, 2 and 3 the distance, 4 and 5 the coins.
    const float distanceStarts = heard->at(2).at, distanceEnds = heard->at(3).at;
    EXPECT_NEAR(distanceEnds - distanceStarts, 2.0f / 3, 2 * FrameSeconds) << "as long as the other counts";
    // The coins label may not change before the distance's closing sound.
    EXPECT_GE(firstWritten.at(&*Death().CoinsValue), distanceEnds) << "the coins wait for the distance";
}

// With no distance row on the card, only the ear tells when the distance starts counting after a new best.
TEST_F(DeathScreen, ANewBestHoldsTheTallyOnItsFanfareForSixTenthsOfUnpausedTime) {
    // With a saved best of 0, a score of 300 is a new best.
    Boot("set int BestScore 0");
    const auto heard = DieHearingTheTally(300, 4321);
    // The second sound is the fanfare, so the pause below falls inside the hold that follows it.
    ASSERT_TRUE(StepUntil([&] { return heard->size() >= 2; }, 2));

    constexpr float PausedSeconds = 0.5f;
    // exchange pauses the game and keeps the former state, which is put back after the wait.
    const GameState was = std::exchange(GameData::GameState, GameState::Pause);
    Wait(PausedSeconds);
    GameData::GameState = was;
    ASSERT_TRUE(StepUntil([] { return GameData::HasSeenDeathScreenThisRun; }));
    Audio::SetRecorder({});

    ASSERT_THAT(Names(*heard), testing::ElementsAre("tally", "fanfare", "tally", "tally_end", "tally", "tally_end"));
    // From the fanfare at index 1 to the distance's first sound at index 2 takes 0.6 + 0.5 = 1.1
    // seconds. A hold that ran on during the pause would give about 0.6.
    EXPECT_NEAR(heard->at(2).at - heard->at(1).at, 0.6f + PausedSeconds, 2 * FrameSeconds);
}

TEST_F(DeathScreen, ItsSettingsButtonReportsItselfAsADeathScreenButton) {
    Boot();
    PlayAndDie();
    // Reaching this point may already have logged hub clicks, so the count is compared with this
    // value and not with zero.
    const int hubClicks = CountEvents("MainMenuButtons");
    Play("wait 0.5\ntap Settings\nexpect screen MenuOptions");
    EXPECT_EQ(CountEvents("DeathMenuButtons"), 1);
    EXPECT_EQ(CountEvents("MainMenuButtons"), hubClicks);
}

TEST_F(DeathScreen, PlayingAgainStopsTheTally) {
    Boot("remote DeathsBeforeCharSelect 0");
    PlayAndDie();
    // Three counts of two thirds of a second would be over within these 3 seconds, so a flag that
    // is still false means the tally was stopped and not just slow.
    Play("wait 0.5\ntap PlayButton\nexpect screen MenuPlay\nwait 3");
    EXPECT_FALSE(GameData::HasSeenDeathScreenThisRun);
}

// The run model is made at the scene's origin, which is where a revived player's new track begins.
TEST_F(DeathScreen, ItsRunModelIsNotLeftOnTheRoadOfTheNextRun) {
    // The model is a root object of the scene, so it is counted by its layer and its active state.
    const auto modelsShown = [] {
        return std::ranges::count_if(
            Scenes::Roots(), [](const Object* root) { return root->IsActiveSelf() && root->Layer() == Layers::UI; });
    };
    Boot();
    PlayAndDie();
    // Having exactly one model here shows that the count finds it, which gives the zero at the end
    // its meaning.
    ASSERT_EQ(modelsShown(), 1);
    Play("wait 0.5\ntap PlayButton");
    Crash();
    // Reviving by video puts the player back on a road at the origin, where a leftover model would
    // stand in view.
    Play("tap ButtonVideo\ninclude watch_video.inc\nwait 1");
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(modelsShown(), 0);
}

TEST_F(DeathScreen, DoubleCoinsIsOfferedOnceForEachDeath) {
    // Starting from 0 makes the balance after the death equal to what the run earned, so doubling
    // it must give 2 * earned.
    Boot("set int Coins 0");
    PlayAndDie();
    const int earned = PlayerData::Coins;
    ASSERT_GT(earned, 0);
    Play("wait 0.5\ntap DoubleCoinButton\nwait 0.5\ntap ButtonYes\ninclude watch_video.inc\nwait 0.5\ntap ButtonOk");
    EXPECT_EQ(PlayerData::Coins.Get(), 2 * earned);
    // The same death shown again must not repeat the offer; the new death below must bring it
    // back.
    Death().Show();
    Play("expect no control DoubleCoinButton\ntap PlayButton");
    Die();
    Play("wait 0.5\nexpect control DoubleCoinButton");
}

TEST_F(DeathScreen, APowerupAtItsTopLevelIsNotPayable) {
    Boot();
    // A reference into the live character, so raising the level below changes what the death
    // screen reads.
    CharacterData::Powerups& magnet = BMXCharaceBikeManager::Instance->SelectedCharacter()->powerups[0];
    PlayAndDie();
    // INT_MAX covers the price of any magnet level, so the level alone decides between the two
    // showings. The coins panel is hidden while an upgrade can be paid for and returns when none
    // can.
    GameData::MagnetTokensToSpend = INT_MAX;
    Death().Show();
    EXPECT_FALSE(Death().DeathCoinsPanel->IsActiveSelf());
    // Prices holds one entry for each upgrade, so a level equal to its size has no next price.
    magnet.currentLevel = static_cast<int>(magnet.Prices.size());
    Death().Show();
    EXPECT_TRUE(Death().DeathCoinsPanel->IsActiveSelf());
}

TEST_F(DeathScreen, ThePromotionalChestComesOnceADayAndEscapeDoesNotLoseIt) {
    Boot("remote free_chest_promo 3");
    PlayAndDie();
    Play("expect text \"Have a free chest!\"\nkey Escape\nframes 2");
    // Escape closes the offer but must still lead to opening the premium chest.
    EXPECT_EQ(ChestManager::instance->CurrentOpeningChest, ChestManager::instance->PremiumChest);
    Death().Show();
    Play("expect no text \"Have a free chest!\"");
    EXPECT_EQ(CountEvents("promo_chest_recieved"), 1);
}

TEST_F(DeathScreen, TheFiftiethEnemyEarnsAChest) {
    Boot();
    PlayAndDie();
    // Taken after the death, so a chest that the run itself brought is not counted.
    const std::size_t chests = ChestManager::instance->curChests.size();
    // 95 + 7 = 102 passes the multiple of fifty at 100, which earns one chest and moves the next
    // goal to 150.
    PlayerData::TotalChavsHit = 95;
    GameData::ChavsHit = 7;
    Death().StartRoutine(Death().ProcessNewEnemyHits());
    Play("wait 1\nexpect text 102/150");
    EXPECT_EQ(ChestManager::instance->curChests.size(), chests + 1);
}

using ReviveScreen = MenuTest;

TEST_F(ReviveScreen, ThePriceInKeysDoublesWithinARunAndTheKeyButtonLooksDisabledWhenItCannotPay) {
    // 34 keys pay 5 and then 10, leaving 29 and then 19, which is one short of the third price of
    // 20.
    Boot("set protected CurrencyThreeValue 34");
    Play("tap TapToPlay");
    const auto keyButtonLook = [] {
        MenuResurrection& revive = *Menus().GetResMenu();
        // Compares the sprite itself, since the look of the button is what tells the player
        // whether the price can be paid.
        return revive.ButtonSaveMe->Self().Get<ui::Image>()->sprite == revive.payableSprite ? "payable" : "unpayable";
    };
    for (const int keysLeft : {29, 19}) {
        Crash();
        EXPECT_STREQ(keyButtonLook(), "payable");
        // The two taps together may cost one price only: 34 - 5 = 29 after the first crash.
        Play("tap ButtonSaveMe\ntap ButtonSaveMe\nuntil screen MenuPlay 1\nwait 1");
        EXPECT_EQ(PlayerData::CurrencyThree.Get(), keysLeft);
        EXPECT_NE(Player().currentPlayerState, PlayerState::Dead);
    }
    Crash();
    EXPECT_STREQ(keyButtonLook(), "unpayable") << "19 keys against a price of 20";
    Play("expect no control ButtonSaveMe\nuntil screen MenuDeath 4\nwait 0.5\ntap PlayButton");
    Crash();
    // A new run starts again at 5, which the remaining 19 keys can pay.
    EXPECT_EQ(Menus().GetResMenu()->GemsCostText->GetText(), "5");
    EXPECT_STREQ(keyButtonLook(), "payable");
}

TEST_F(ReviveScreen, PressesDuringTheEntranceCount) {
    Boot("set protected CurrencyThreeValue 5");
    // The tap comes as soon as the screen is up, without waiting for its entrance. Exactly 5 keys
    // pay the first price and leave 0.
    Play("tap TapToPlay\nuntil screen MenuResurrection 120\ntap ButtonSaveMe\nuntil screen MenuPlay 0.5");
    EXPECT_EQ(PlayerData::CurrencyThree.Get(), 0);
    Play("until screen MenuResurrection 120\ntap TapToSkip\nuntil screen MenuDeath 0.5");
}

TEST_F(ReviveScreen, ABoxOpenAtTheStartOnlyHoldsTheCountdown) {
    Boot();
    Play("tap TapToPlay");
    // Waits for the death itself and not for the revive screen, so that the box is already open
    // when the countdown would start.
    ASSERT_TRUE(StepUntil([] { return Player().currentPlayerState == PlayerState::Dead; }, 120));
    MessageBox::instance->ShowMessageBox("Title", "Text");
    Crash();
    // Five seconds under the box use up none of the countdown. After the tap the screen lasts at
    // least 2.5 seconds and must be gone within about one more, so the full time is still to run.
    Play("wait 5\nexpect screen MenuResurrection\ntap OkayBttn\nwait 2.5\nexpect screen MenuResurrection");
    Play("until screen MenuDeath 1");
}

TEST_F(ReviveScreen, HomeWorksAfterAnInterstitial) {
    Boot("remote FirstAdDeath 10");
    Play("tap TapToPlay\nuntil control ContinueFromAdvert 120\ntap ContinueFromAdvert\nuntil screen MenuDeath 2");
    Play("wait 0.5\ntap HomeButton\nexpect screen MenuMain2");
}

} // namespace
} // namespace tobbin
