/*
 * These tests run the game's adverts against a built-in provider that logs each request and can be
 * told to misbehave through its trouble setting. A test sets the configuration and boots, then
 * plays a script of taps and waits, and finally reads the wallet, the screens or the provider's
 * log. The trouble setting stays until it is changed, and it matters at the moment a video or page
 * is loaded or shown, so its place among the steps counts.
 */
#include "game/online/online_test.h"

#include "engine/engine.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/online/ads/video_reward_helper.h"
#include "game/progression/wallet.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/run/menu_resurrection.h"

namespace tobbin {
namespace {

using Trouble = BuiltInAdverts::Trouble;

class Adverts : public OnlineTest {
protected:
    // Starts a video, waits for its collect button and taps it. The last half second lets the
    // payment and its message box come through before the caller checks them.
    void WatchToTheEnd(RewardType reward) {
        VideoRewardHelper::Instance()->WatchVideo(reward);
        Play("until control CollectReward 6\ntap CollectReward\nwait 0.5");
    }
};

TEST_F(Adverts, TheAudienceFollowsThePlayersAge) {
    using enum AdContentRating;
    BootAsReturningPlayer();
    // The two answers change at different ages. The rating steps up at 7, 12 and 16 at the latest,
    // while the child flag holds through 13, so players of 12 and 13 get a T rating and are still
    // treated as children.
    const std::tuple<int, AdContentRating, bool> cases[] = {
        {6, G, true}, {7, PG, true}, {11, PG, true}, {12, T, true}, {13, T, true}, {14, T, false}, {16, MA, false}};
    for (const auto& [age, rating, childDirected] : cases) {
        csMossaRun::Instance->PlayersAge = age;
        // The audience is handed over when the adverts are created, so each age needs a new
        // Create.
        Ads().Create();
        Step(2);
        EXPECT_EQ(Provider().audience->maxContentRating, rating) << age;
        EXPECT_EQ(Provider().audience->childDirected, childDirected) << age;
    }
}

TEST_F(Adverts, AVideoPaysItsKindAndHoldsInterstitialsBack) {
    BootWithAdverts();
    GameData::CoinsCollectedOnRun = 347;
    const std::tuple<RewardType, Currency, int, const char*> cases[] = {
        {RewardType::basicCoins, Currency::Coins, 1000, "You've earned 1000 Coins!"},
        {RewardType::hoverboardFree, Currency::Boards, 3, "You've earned 3 Hoverboards!"},
        {RewardType::ScoreBoost, Currency::ScoreBoosts, 1, "You've earned 1 Score Boost!"},
        {RewardType::SuperBoost, Currency::HeadStarts, 1, "You've earned 1 Super Boost!"},
        {RewardType::doubleCoins, Currency::Coins, 347, "You earned 347 Coins(s)!"},
        {RewardType::doubleCoins, Currency::Coins, 0, "You earned"},
    };
    // The rows share one session and their order matters. The first doubleCoins row pays the 347
    // coins of the run, and the second finds nothing left to pay and adds 0.
    for (const auto& [reward, currency, amount, message] : cases) {
        const int before = Wallet::Balance(currency);
        WatchToTheEnd(reward);
        EXPECT_EQ(Wallet::Balance(currency) - before, amount) << message;
        Play(fmt::format("expect text \"{}\"", message));
    }
    // The payout has just restarted this count, which leaves it far short of the 60 that an
    // interstitial needs.
    EXPECT_LT(VideoRewardHelper::Instance()->TimeBeforeInterstitialShows, 1);
    EXPECT_EQ(VideoRewardHelper::Instance()->IntersitialShowThreshold, 60);
}

TEST_F(Adverts, TheUnitsComeASecondApartWithTheConfiguredIds) {
    Provider().trouble = Trouble::LoadsStall; // So that no unit asks twice.
    Config().advertAppId = "app";
    Config().rewardedUnitId = "video";
    Config().bannerUnitId = "banner";
    Config().interstitialUnitId = "page";
    Ads().Create();
    // The quarter second puts the checks between the steps, at 0.25, 1.25 and 2.25 seconds, so a
    // frame more or less cannot change which unit was asked for last.
    Wait(0.25f);
    for (const char* unit : {"video", "banner", "page"}) {
        EXPECT_EQ(Ads().AdsCreated, PluginInterface::GoogleAds::CreationStatus::InProgress);
        EXPECT_EQ(Provider().recentRequests.back().unitId, unit);
        Wait(1);
    }
    EXPECT_EQ(Ads().AdsCreated, PluginInterface::GoogleAds::CreationStatus::Created);
    EXPECT_EQ(Provider().appId, "app");
}

TEST_F(Adverts, TheEndOfTheLoadingBoxStopsNoOtherRoutine) {
    BootWithAdverts();
    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    bool finished = false;
    // This routine runs on the same object as the loading box and is due a second after the box
    // ends. If the box ended by stopping everything on that object, the flag would stay false.
    videos.After(videos.loadScreenDuration + 1, [&] { finished = true; });
    WatchToTheEnd(RewardType::basicCoins);
    Wait(5);
    EXPECT_TRUE(finished);
    Play("expect text \"You've earned\"");
}

TEST_F(Adverts, ARewardThatFollowsTheClosingIsStillPaid) {
    BootWithAdverts();
    // The provider now reports the reward after the video has closed, so the closing alone must
    // not settle the video as unpaid.
    Provider().trouble = Trouble::RewardComesLate;
    WatchToTheEnd(RewardType::basicGem);
    EXPECT_EQ(PlayerData::Gems, 1);
}

TEST_F(Adverts, AVideoThatIsCutShortOrFailsPaysNothingAndTheNextOneWorks) {
    BootWithAdverts();
    const int coins = PlayerData::Coins;
    // Each kind of failure ends in the same message box and leaves the coins alone. The box is
    // dismissed here so that the next failure has to raise its own.
    const auto expectFailure = [&](const std::string& steps) {
        VideoRewardHelper::Instance()->WatchVideo(RewardType::basicCoins);
        Play(steps + "\nwait 4\nexpect text \"No Internet Connection\"");
        MessageBox::instance->DisableBox();
        EXPECT_EQ(PlayerData::Coins, coins);
    };
    expectFailure("wait 4.5\nkey Escape");
    Provider().trouble = Trouble::ShowsFail;
    expectFailure("");
    Provider().trouble = Trouble::LoadsStall;
    // A video may already be loaded from before, so a new load is started for the stall to take
    // hold.
    Ads().Rewarded.Load();
    expectFailure("");
    Provider().trouble = Trouble::None;
    Ads().Rewarded.Load();
    Config().offline = true;
    expectFailure("");

    Config().offline = false;
    Wait(2);
    WatchToTheEnd(RewardType::basicCoins);
    // The starting total is still the one from before the four failures, so this also shows that
    // none of them paid late.
    EXPECT_EQ(PlayerData::Coins, coins + 1000);
}

TEST_F(Adverts, WithNoFillAVideoIsAskedForOnceASecond) {
    BootWithAdverts();
    Provider().trouble = Trouble::NoFill;
    Provider().recentRequests.clear();
    Ads().Rewarded.Load();
    Wait(3.5f);
    // Requests at 0, 1, 2 and 3 seconds make four. The log was cleared first to leave out those
    // made while booting.
    EXPECT_EQ(Provider().recentRequests.size(), 4u);
}

TEST_F(Adverts, AVideoHoldsTheReviveCountdownAndThenRevives) {
    BootWithAdverts();
    RunIntoSomething();
    Play("tap ButtonVideo\nframes 5");
    const float frozenAt = Time::Now();
    Wait(30);
    // The game clock does not move at all while the video is open, so a countdown that runs on it
    // cannot expire however long the player watches.
    EXPECT_EQ(Time::Now(), frozenAt);
    Play("tap CollectReward\nuntil screen MenuPlay 2\nexpect no screen MenuDeath");
    EXPECT_TRUE(PlayerData::Revived);
}

TEST_F(Adverts, TheRunEndsOnceHoweverTheInterstitialIsLeft) {
    BootWithAdverts();
    RunIntoSomething();
    ASSERT_TRUE(StepUntil([] { return Menus().GetResMenu()->LoadingAd->IsActiveSelf(); }));
    // Escape is pressed while the loading notice is up. The advert must open regardless, and the
    // key must not be taken as a wish to quit.
    Play("key Escape\nwait 1");
    ASSERT_TRUE(Engine::IsSuspended());
    Play("tap CloseAdvert\nwait 2\nexpect screen MenuDeath");
    // A run that ended twice would show up as a higher count.
    EXPECT_EQ(PlayerData::TimesDied, 11);
    EXPECT_FALSE(Engine::IsQuitRequested());
    EXPECT_TRUE(Ads().Interstitial.IsReady());
}

TEST_F(Adverts, AnInterstitialThatFailsToShowStillLeadsToTheDeathScreen) {
    BootWithAdverts();
    Provider().trouble = Trouble::ShowsFail;
    RunIntoSomething();
    Play("until screen MenuDeath 5");
}

TEST_F(Adverts, HidingTheBannerCancelsAShowThatIsPending) {
    BootWithAdverts();
    QVBanner& banner = Ads().Banner;
    banner.Hide();
    // Setting the flag by hand stands for an open full-screen page. The banner's Show has to wait
    // for it, and goes through one step after the flag is cleared.
    Ads().Interstitial.IsOpen = true;
    banner.Show();
    Step(3);
    EXPECT_EQ(banner.GetHeight(), 0);
    Ads().Interstitial.IsOpen = false;
    Step();
    EXPECT_GT(banner.GetHeight(), 0);

    banner.Hide();
    banner.Show();
    // No step passes between these three calls, so the Show is still pending when the second Hide
    // arrives and must be dropped with it.
    banner.Hide();
    Step(3);
    EXPECT_FALSE(banner.isBannerShowing);
}

TEST_F(Adverts, SwitchedOffTheyAreNeverRequested) {
    Config().adverts = false;
    BootWithAdverts();
    RunIntoSomething();
    Play("until screen MenuDeath 5");
    EXPECT_TRUE(Provider().recentRequests.empty());
}

} // namespace
} // namespace tobbin
