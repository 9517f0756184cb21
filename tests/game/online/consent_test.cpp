/*
 * These tests check how a player's age and location decide whether the consent form appears and
 * what the advert requests then carry, and how the age pages turn taps and drags into a stored
 * age. A test server answers the location query, so a test that needs a location sets the host and
 * the reply before it boots. Until a decision is made the provider's log of requests must stay
 * empty, and several tests rely on that.
 */
#include "game/online/online_test.h"

#include "engine/core/screen.h"
#include "engine/ui/ui.h"
#include "game/control/cs_mossa_run.h"
#include "game/online/consent/age_page.h"
#include "game/online/consent/qv_consent_form.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

constexpr const char* LocationPath = "/getconfig/pubvendors";

class Consent : public OnlineTest {
protected:
    // Boots with a known age but with both marks of an earlier choice cleared, so that the consent
    // rules are worked out afresh.
    void BootUndecided(int age) {
        BootAsReturningPlayer(
            fmt::format("set int PlayersAge {}\nset int hasPickedConsent 0\nset int hasPickedConsentManually 0", age));
    }

    // The remote value selects which age page is built, so it has to be set before the boot. The
    // page can be looked up once the boot has had a second to settle.
    AgePage& BootToAgePage(int variant) {
        Play(fmt::format("set int HasPlayed 1\nremote AgePage {}\nboot\nwait 1", variant));
        return *FindComponent<AgePage>();
    }
};

struct Decision {
    int age;
    const char* location;
    const char* answer; ///< Null when the player must not be asked.
    // The flag expected in the requests: "1" asks for non-personalised adverts and "0" does not.
    const char* npa;
};

class ConsentRules : public Consent, public ::testing::WithParamInterface<Decision> {};

TEST_P(ConsentRules, DecideWhatEveryRequestCarries) {
    const Decision& decision = GetParam();
    Config().consentHost = m_server.Url();
    m_server.On(LocationPath, {decision.location});
    BootUndecided(decision.age);
    // The form depends on the location, so nothing can be judged before the reply is in. The three
    // seconds after it give the form time to appear, or the three units time to be requested one
    // after another.
    Await([] { return QVConsentForm::downloadedEEALocation; });
    Wait(3);
    ASSERT_EQ(QVConsentForm::IsShowing(), decision.answer != nullptr);
    if (decision.answer) {
        EXPECT_TRUE(Provider().recentRequests.empty());
        Play(fmt::format("tap {}\nwait 3", decision.answer));
    }

    ASSERT_EQ(Provider().recentRequests.size(), 3u);
    for (const auto& logged : Provider().recentRequests) EXPECT_EQ(logged.request.npa, decision.npa);
    // The partner network gets the opposite sense of the same decision: consent is true exactly
    // where npa is "0".
    EXPECT_EQ(Provider().partnerConsent, *decision.npa == '0');
}

// Players of 12 are not asked and get "1" whatever the location says. From 13 on the location
// decides: true, or a value that cannot be read such as "?", leads to the question, while an
// absent key counts as outside the area and gives "0" unasked.
INSTANTIATE_TEST_SUITE_P(Players, ConsentRules,
                         ::testing::Values(Decision{12, R"({"is_request_in_eea_or_unknown":true})", nullptr, "1"},
                                           Decision{13, R"({"is_request_in_eea_or_unknown":"?"})", "YesButton", "0"},
                                           Decision{30, R"({"is_request_in_eea_or_unknown":true})", "NoButton", "1"},
                                           Decision{12, R"({"is_request_in_eea_or_unknown":"False"})", nullptr, "1"},
                                           Decision{13, "{}", nullptr, "0"}),
                         [](const auto& each) { return std::to_string(each.index); });

TEST_F(Consent, NothingIsDecidedOnAnUnreadableLocation) {
    Config().consentHost = m_server.Url();
    m_server.On(LocationPath, {"<html>Sign in to this network</html>"});
    BootUndecided(30);
    // A reply that is not JSON, like the sign-in page of a public network, leaves the location
    // unknown. The query is repeated, and five requests show that it keeps trying.
    Await([&] { return m_server.Requests().size() >= 5; });
    EXPECT_FALSE(QVConsentForm::downloadedEEALocation);
    EXPECT_TRUE(Provider().recentRequests.empty());
    EXPECT_EQ(m_server.Requests().front().target, LocationPath);
}

TEST_F(Consent, WithNoAgeTheStatusIsReportedOnceAndNothingIsRequested) {
    Config().consentHost = m_server.Url();
    m_server.On(LocationPath, {"{}"});
    Record("gdpr_acceptance");
    Play("boot");
    Await([] { return QVConsentForm::downloadedEEALocation; });
    Wait(5);
    EXPECT_EQ(m_reported, std::vector<std::string>{"no"});
    EXPECT_TRUE(Provider().recentRequests.empty());

    // Clearing the value shows that the decision is still being repeated: it is back within half a
    // second, although the status was reported just once.
    Provider().partnerConsent.reset();
    Wait(0.5f);
    EXPECT_EQ(Provider().partnerConsent, false) << "the second network hears the flag on every decision";
}

TEST_F(Consent, ANewPlayerIsAskedAtTheFirstCrashAndKeepsTheRevive) {
    Play("set int HasPlayed 1\nset flag CompTut on\nboot\nwait 1");
    Play("expect no control OkayButton\ntap AgeSlider\ntap OkayButton");
    EXPECT_NEAR(Settings::GetInt("PlayersAge"), 33, 1);
    // The form lies over the revive screen for ten seconds, and that screen must still be there
    // afterwards. Its countdown therefore has to wait for the answer, after which the video is on
    // offer.
    Play("until screen QVConsentForm 120\nwait 10\nexpect screen MenuResurrection");
    EXPECT_TRUE(Provider().recentRequests.empty());
    Play("tap NoButton\nwait 0.5\nexpect control ButtonVideo");
}

TEST_F(Consent, EscapeReachesTheScreenBeneathTheForm) {
    BootUndecided(30);
    // The form does not take the key. The screen below asks about quitting, and the form stays
    // open with its question unanswered.
    Play("until screen QVConsentForm\nwait 1\nkey Escape\nwait 0.5\nexpect text \"quit the game\"");
    Play("expect screen QVConsentForm");
}

TEST_F(Consent, TheAgeThatWasTappedIsTheAgeStored) {
    BootToAgePage(1);
    Play("tap YearsLater\nwait 1\ntap \"20\"\nwait 1\ntap OkayButton");
    EXPECT_EQ(Settings::GetInt("PlayersAge"), 20);
    EXPECT_TRUE(csMossaRun::Instance->IsInvincible);
}

TEST_F(Consent, TheAgeSliderIsGrabbedAnywhereOnItsKnobEvenWhereItOverhangsTheBar) {
    Play("set int HasPlayed 1\nboot\nwait 1");
    ui::Slider& slider = *FindComponent<SliderAgePage>()->AgeSlider;
    // Drags the knob sideways from a point given as a fraction of its width, 0 being the left edge
    // and 1 the right, and returns the slider's new value. The layout is updated first because the
    // knob's rectangle is read from it.
    const auto dragKnob = [&](float across, float pixels) {
        ui::Canvas::UpdateLayout();
        Object& knob = slider.handle->Self();
        const Rect rect = ui::RectOf(knob).WorldRect();
        const Vec2 point =
            knob.GetInParents<ui::Canvas>()->CanvasToScreen({rect.x + rect.width * across, rect.Center().y});
        // The canvas gives heights from the bottom and Drag takes them from the top, so y is
        // turned over: on a screen 720 high, 100 becomes 620.
        const Vec2 from{point.x, Screen::Size().y - point.y};
        Drag(from, from + Vec2(pixels, 0));
        Step(2);
        return slider.Value();
    };
    // At either end the knob is taken up by its outer side, which lies past the bar, as well as by its centre.
    EXPECT_GT(dragKnob(0.2f, 120), 1);
    slider.SetValue(0, false);
    EXPECT_GT(dragKnob(0.5f, 120), 1);
    slider.SetValue(SliderAgePage::TopAge);
    EXPECT_LT(dragKnob(0.8f, -120), SliderAgePage::TopAge);
}

TEST_F(Consent, TheListGoesDownToTheYoungestChild) {
    BootToAgePage(1);
    // Thirty taps run past the end of the list, where the selection must stop at age 1 and not go
    // on to 0.
    for (int i = 0; i < 30; ++i) Play("tap YearsLater");
    Play("tap OkayButton");
    EXPECT_EQ(Settings::GetInt("PlayersAge"), 1);
}

TEST_F(Consent, TheDetailsSheetCanBeLeftOrAgreedFrom) {
    BootUndecided(30);
    Play("until screen QVConsentForm\nwait 1\ntap ShowDetails\nexpect no control NoButton\nexpect no control "
         "PrivacyLink");
    Play("tap CloseDetails\ntap ShowDetails\ntap YesButton2\nexpect no screen QVConsentForm");
    EXPECT_TRUE(QVConsentForm::personalisedAdsAllowed);

    // The form can be opened again after a choice has been made, and the later answer replaces the
    // earlier one.
    Menus().DisplayConsentForm();
    Play("wait 1\ntap NoButton");
    EXPECT_FALSE(QVConsentForm::personalisedAdsAllowed);
}

TEST_F(Consent, ABirthdayCountsOnlyOnceItsMonthIsOver) {
    BootToAgePage(3);
    // The page asks for a year and a month but no day. During the birth month the birthday may
    // still lie ahead, so the lower age is stored.
    Play("expect no control OkayButton\ntap \"2005\"\ntap Mar\nwait 1\ntap OkayButton");
    EXPECT_EQ(Settings::GetInt("PlayersAge"), 20);
}

TEST_F(Consent, ADragEndsOnTheRowUnderTheMarker) {
    AgePage& page = BootToAgePage(1);
    for (const bool vertical : {false, true}) {
        page.isVerticalAlone = vertical;
        // Positions beyond either end of the list settle on its first or last year, 1900 or 2025.
        const std::pair<float, int> cases[] = {{-500, 1900}, {7210, 1990}, {8320, 2004}, {8480, 2005}, {20000, 2025}};
        for (const auto& [y, year] : cases) {
            // With isVerticalAlone set, the same year lies 80 units further along, so one table
            // serves both layouts.
            page.Content->SetLocalPosition({0, y + (vertical ? 80 : 0), 0});
            page.EndDragging(false);
            EXPECT_EQ(page.YearSelected, year) << y;
        }
    }
}

} // namespace
} // namespace tobbin
