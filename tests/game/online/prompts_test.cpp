/*
 * Plays the rating prompt, the sign-in popups, the reminders and the native bridge in the booted
 * game, mostly through scripted taps. What would leave the game is caught on the way: opened
 * addresses land in `m_opened`, analytics values in `m_reported`, and native calls in handlers
 * attached by the test. A recorder or handler has to be in place before the step whose effect it
 * should catch.
 */
#include "game/online/online_test.h"

#include "game/foundation/player_data.h"
#include "game/online/native/native_bridge.h"
#include "game/online/native/qv_android_interface.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/online/social/sign_in_popups.h"
#include "platform/services/notifications.h"
#include "platform/services/url_opener.h"

namespace tobbin {
namespace {

using Texts = std::vector<std::string>;

class Prompts : public OnlineTest {
protected:
    // The settings go in before booting and the recorders after it, so nothing from the start of
    // the game is counted. The confirm button must stay away until a star is chosen.
    void ReachRatingPrompt() {
        Config().adverts = false;
        // The package id is appended to this as it stands, so the slash at the end is needed.
        Config().storeUrl = "https://store.example/";
        Config().packageId = "our.game";
        BootAsReturningPlayer("set int TimesPlayed 5\nset int Rated 0");
        UrlOpener::SetRecorder([this](const std::string& url) { m_opened.push_back(url); });
        Record("Rate_Me");
        RunIntoSomething();
        Play("until control Star1 10\nwait 1\nexpect no control ConfirmBttn");
    }

    Texts m_opened;
};

TEST_F(Prompts, ALowRatingIsThankedForAndOpensNoStore) {
    ReachRatingPrompt();
    // Escape does not dismiss the thanks; they give way to the death screen without another tap.
    Play("tap Star3\ntap ConfirmBttn\nwait 1\nkey Escape\nexpect text \"Thank you\"\nuntil screen MenuDeath 3");
    EXPECT_EQ(m_opened, Texts{});
    EXPECT_EQ(m_reported, Texts{"3 stars"});
}

TEST_F(Prompts, AHighRatingOpensTheStore) {
    ReachRatingPrompt();
    Play("tap Star4\ntap ConfirmBttn\nexpect screen MenuDeath");
    EXPECT_EQ(m_opened, Texts{"https://store.example/our.game"});
}

TEST_F(Prompts, YesClosesThePromptAndLeavesOnlyOnce) {
    ReachRatingPrompt();
    RateMeMenu& prompt = *FindComponent<RateMeMenu>();
    Play("tap Yes");
    // The tap has already answered the prompt. Calling the handler again stands for a second
    // press, which must neither report nor open the store once more.
    prompt.YesBttnClicked();
    EXPECT_FALSE(prompt.Parent->IsActiveSelf());
    EXPECT_EQ(m_reported, Texts{"Yes"});
    EXPECT_EQ(m_opened.size(), 1u);
    Play("expect screen MenuDeath");
}

TEST_F(Prompts, TheChestIsThePlayersEvenAfterNoAndNobodyIsAskedTwice) {
    ReachRatingPrompt();
    Play("tap No");
    // Each of the two cards waits for its own tap, and only then is the chest counted as opened.
    for (int card = 0; card < 2; ++card) Play("until control ClickToContinueButton 8\ntap ClickToContinueButton");
    EXPECT_EQ(PlayerData::ChestsOpened, 1);
    // The second crash must go on to the death screen without the stars, as a No counts as an
    // answer too.
    Play("wait 1\ntap PlayButton\nuntil screen MenuResurrection 120\nuntil screen MenuDeath 10\nexpect no control "
         "Star1");
    EXPECT_EQ(m_reported, Texts{"No"});
    EXPECT_EQ(m_opened, Texts{});
}

TEST_F(Prompts, TheSignInPopupAfterARunLeadsOnToTheDeathScreen) {
    BootAsReturningPlayer();
    Play("tap TapToPlay\nwait 1");
    // Pushed by hand in the middle of a run, so the test does not depend on what makes the game
    // show it.
    Menus().PushMenu(FindComponent<MenuFacebookPopup>());
    Play("wait 0.5\ntap CloseButton\nuntil screen MenuDeath 1");
}

TEST_F(Prompts, RemindersReachThePlatformAndReplaceTheLastOnes) {
    BootAsReturningPlayer();
    // Focus is lost twice. Four reminders pending rather than eight show that the second round
    // replaced the first.
    Play("focus off\nfocus on\nfocus off");
    ASSERT_EQ(Notifications::Pending().size(), 4u);
    EXPECT_EQ(Notifications::Pending().back().repeatHours, 72);
}

TEST_F(Prompts, ASignInPopupCannotBeClosedWhileItOpens) {
    BootAsReturningPlayer();
    Record("Facebook");
    const Ref<IMenu> popup = FindComponent<MenuFacebookPopupMainMenu>();
    Menus().PushMenu(popup);
    // Escape comes while the popup is still opening and is ignored, so its button can still be
    // tapped a second later.
    Play("key Escape\nwait 1\ntap ConnectButton");
    EXPECT_EQ(m_reported, Texts{"Facebook Popup From Main Menu"});
    Play("tap CloseButton\nwait 1\nexpect screen MenuMain2");
    EXPECT_FALSE(popup->IsPanelShowing());
}

TEST_F(Prompts, TheNativeBridgeCallsAClassesSharedObject) {
    EXPECT_FALSE(PluginInterface::Instance().CallNativeCode("Store", "open"));
    // A call takes two steps: the handler named after the class returns the name of its shared
    // object, and the method then goes to the handler of that name. Here "open" with "7" reaches
    // "TheStore" and gives "open7".
    Native::Attach("Store", [](auto, const auto&) { return "TheStore"; });
    Native::Attach("TheStore",
                   [](auto method, const auto& arguments) { return std::string(method) + arguments.at(0); });
    EXPECT_EQ(PluginInterface::Instance().CallNativeCode("Store", "open", {"7"}), "open7");
    Native::DetachAll();
}

TEST_F(Prompts, TheActivityIsCalledWithoutArguments) {
    Texts heard;
    Native::Attach(QVAndroidInterface::GetMainActivity(), [&](auto method, const auto& arguments) {
        heard.push_back(fmt::format("{} {}", method, arguments.size()));
        return std::string();
    });
    // The text is dropped on the way, so the handler counts 0 arguments.
    QVAndroidInterface::CallMainActivityFunction("share", "a text");
    QVAndroidInterface::RateGame();
    // The handler holds a reference to `heard`, so it must be gone before this test returns.
    Native::DetachAll();
    EXPECT_EQ(heard, (Texts{"share 0", "showRate 0"}));
}

} // namespace
} // namespace tobbin
