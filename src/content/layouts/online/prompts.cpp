#include "content/layouts/online/online_parts.h"

#include "game/online/consent/qv_consent_form.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/online/social/sign_in_popups.h"
#include "platform/configuration.h"
#include "platform/services/url_opener.h"

// The consent form, the rating prompt and the sign-in popups.
namespace tobbin::content {
namespace {

template <class Screen>
void BuildSignInPopup(Object& canvas, std::string name, std::string invitation) {
    auto& screen = AddScreen<Screen>(canvas, std::move(name));
    const Widget panel = AddPanel(screen);
    AddDimmer(panel);
    const Widget card = AddCard(AddSafeArea(panel), "Holder", {540, 480});
    AddRibbon(card, "Play with friends", Tone::Blue, 400);
    AddGlow(card, 260).At(0, 100);
    AddIcon(card, "friends", 150).At(0, 100);
    AddLabel(card, "Invitation", std::move(invitation), font::Body).Size(440, 100).At(0, -40);
    screen.Holder = card;
    screen.ConnectButton = AddButton(card, "ConnectButton", "CONNECT", Tone::Blue, {300, 96}).At(Anchor::Bottom, 0, 34);
    screen.CloseButton = AddCloseButton(card, "CloseButton");
}

void AddStars(Widget card, RateMeMenu& prompt) {
    constexpr int StarCount = 5;
    prompt.FilledStar = IconSprite("star");
    prompt.EmptyStar = IconSprite("star_empty");
    const Widget row = AddRow(card, "Stars", {500, 96}, 6).At(0, -14);
    for (int stars = 1; stars <= StarCount; ++stars) {
        const Widget star = MakeButton(AddImage(row, fmt::format("Star{}", stars), prompt.EmptyStar, Vec2(90)));
        prompt.Stars.push_back(star.OnClick(prompt, [&prompt, stars] { prompt.SetRating(stars); }));
    }
}

} // namespace

void BuildConsentForm(Object& canvas) {
    auto& form = AddScreen<QVConsentForm>(canvas, "QVConsentForm");
    struct Link {
        const char* name;
        const char* caption;
        std::string address;
    };
    std::vector<Link> links{{"PrivacyLink", "Privacy", Config().privacyUrl}, {"TermsLink", "Terms", Config().termsUrl}};
    std::erase_if(links, [](const Link& link) { return link.address.empty(); });

    const Widget card = AddPopup(form, "Your choice", {570, links.empty() ? 650 : 740}, Tone::Blue).card;
    AddIcon(card, "shield", 110).At(Anchor::Top, 0, -62);
    AddLabel(card, "Question", "May we personalise your adverts?", font::Heading, 510).At(Anchor::Top, 0, -182);
    AddLabel(card, "Explanation",
             "Adverts keep Tobbin Run 2 free. If you agree, our advert partners may use data about this device to "
             "pick adverts that suit you. If not, you will see general ones.",
             font::Body.Sized(27))
        .Size(490, 180)
        .At(Anchor::Top, 0, -236);
    AddLabel(card, "Reassurance", "You can change this in Settings at any time.", font::Note, 500)
        .At(Anchor::Top, 0, -428);

    // Neither answer is made easier to give than the other.
    const Widget answers = AddRow(card, "Answers", {520, 100}, 18).At(Anchor::Top, 0, -500);
    form.NoButton = AddButton(answers, "NoButton", "NO THANKS", Tone::Blue, {246, 96});
    form.YesButton = AddButton(answers, "YesButton", "I AGREE", Tone::Green, {246, 96});

    const Widget linkRow = AddRow(card, "Links", {520, 80}, 18).At(Anchor::Bottom, 0, 36);
    for (const Link& link : links) {
        AddButton(linkRow, link.name, link.caption, Tone::Night, {200, 80}).OnClick(form, [address = link.address] {
            UrlOpener::Open(address);
        });
    }
}

RateMeMenu& BuildRateMePrompt(Object& canvas) {
    auto& prompt = AddScreen<RateMeMenu>(canvas, "RateMeMenu");
    const Widget parent = AddGroup(prompt, "Parent").Hidden();
    prompt.Parent = parent;

    const Popup question = AddPopup(parent, "RateMePopup", "Rate us!", {560, 520});
    question.panel->SetActive(true);
    prompt.RateMePopup = question.panel;
    AddIcon(question.card, "mascot", 110).At(Anchor::Top, 0, -56);
    AddLabel(question.card, "Question", "Are you enjoying Tobbin Run 2?", font::Heading, 490).At(Anchor::Top, 0, -170);
    AddStars(question.card, prompt);
    prompt.ConfirmBttn =
        AddButton(question.card, "ConfirmBttn", "CONFIRM", Tone::Green, {300, 96}).At(Anchor::Bottom, 0, 52);
    prompt.ConfirmBttn->SetInteractable(false);
    prompt.backButton = AddCloseButton(question.card, "backButton");

    const Popup thanks = AddPopup(parent, "FeedbackPopup", "Thank you!", {520, 380});
    prompt.FeedbackPopup = thanks.panel;
    AddIcon(thanks.card, "heart", 130).At(0, 50).Pulse();
    AddLabel(thanks.card, "Thanks", "We will keep working to make the game better.", font::Body)
        .Size(420, 100)
        .At(0, -90);
    return prompt;
}

void BuildSignInPopups(Object& canvas) {
    BuildSignInPopup<MenuFacebookPopup>(canvas, "MenuFacebookPopup",
                                        "Connect to see how that run compares with your friends'.");
    BuildSignInPopup<MenuFacebookPopupMainMenu>(canvas, "MenuFacebookPopupMainMenu",
                                                "Connect to race your friends up the leaderboard.");
}

} // namespace tobbin::content
