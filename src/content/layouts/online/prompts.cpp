/*
 * Lays out the dialogs that ask the player to allow personalised adverts, to rate the game or to
 * sign in. Most buttons are only stored in fields of the dialog's component, which is left to act
 * on them. The handlers attached here set the star rating, open links, and show or hide the
 * consent details. Paired answers go through AddAnswer, so that neither is larger than the other.
 */
#include "content/layouts/online/online_parts.h"

#include "game/online/consent/qv_consent_form.h"
#include "game/online/rating/rate_me_menu.h"
#include "game/online/social/sign_in_popups.h"
#include "game/online/store_page.h"
#include "platform/configuration.h"
#include "platform/services/url_opener.h"

// The consent form, the rating prompt and the sign-in popups.
namespace tobbin::content {
namespace {

// Two answers and a gap of 18 make 510, which fits the rows of 520 they are placed in.
constexpr Vec2 AnswerSize{246, 96};
constexpr float AnswerCaptionSize = 32; ///< Leaves a margin around the longer answers, such as "NO THANKS".

/// One of a pair of answers, which share one size and one size of caption.
Widget AddAnswer(Widget row, std::string name, std::string caption, Tone tone) {
    const Widget button = AddButton(row, std::move(name), std::move(caption), tone, AnswerSize);
    // Set after the button is made, in place of the caption size AddButton gives it.
    button.Caption().Get<ui::Text>()->style.size = AnswerCaptionSize;
    return button;
}

// Screen can be any screen type with the fields Holder, ConnectButton and CloseButton. The two
// popups differ only in that type, their name and the invitation.
template <class Screen>
void BuildSignInPopup(Object& canvas, std::string name, std::string invitation) {
    auto& screen = AddScreen<Screen>(canvas, std::move(name));
    const Widget panel = AddPanel(screen);
    // Added to the panel itself and ahead of the card, so it lies behind the card and isn't held
    // to the safe area.
    AddDimmer(panel);
    const Widget card = AddCard(AddSafeArea(panel), "Holder", {540, 480});
    AddGlow(card, 260).At(0, 100);
    AddRibbon(card, "Play with friends", Tone::Blue, 400);
    AddIcon(card, "friends", 150).At(0, 100);
    AddLabel(card, "Invitation", std::move(invitation), font::Body).Size(440, 100).At(0, -40);
    screen.Holder = card;
    screen.ConnectButton =
        WithClick(AddButton(card, "ConnectButton", "CONNECT", Tone::Blue, {300, 96}).At(Anchor::Bottom, 0, 34));
    screen.CloseButton = WithClick(AddCloseButton(card, "CloseButton"), ButtonClick::BACK_BUTTON);
}

// Both sprites are also kept in the prompt, so that it can redraw the row when the rating changes.
// All stars start empty.
void AddStars(Widget card, RateMeMenu& prompt) {
    constexpr int StarCount = 5;
    prompt.FilledStar = IconSprite("star");
    prompt.EmptyStar = IconSprite("star_empty");
    const Widget row = AddRow(card, "Stars", {500, 96}, 6).At(Anchor::Top, 0, -226);
    for (int stars = 1; stars <= StarCount; ++stars) {
        const Widget star = MakeButton(AddImage(row, fmt::format("Star{}", stars), prompt.EmptyStar, Vec2(90)));
        // The number is captured by value, so each star keeps its own: tapping the fourth calls
        // SetRating(4). Stars are stored in order, which puts the star for rating n at index n -
        // 1.
        prompt.Stars.push_back(star.OnClick(prompt, [&prompt, stars] { prompt.SetRating(stars); }));
    }
}

void AddLink(Widget row, QVConsentForm& form, std::string name, std::string caption, const std::string& address) {
    // With no address configured, no button is made. The caller counts the row's children to find
    // out whether any link was added.
    if (address.empty()) return;
    // The address is captured as a copy, so the handler doesn't rely on the caller's string.
    AddButton(row, std::move(name), std::move(caption), Tone::Night, {200, 80}).OnClick(form, [address] {
        UrlOpener::Open(address);
    });
}

/// The second sheet of the form, which lies over the first.
Widget AddConsentDetails(Widget card, QVConsentForm& form) {
    const Widget sheet = AddWell(card, "Details", {}, paint::Cream).Fill(14, 56, 14, 22).Hidden();
    // Stops touches on the sheet from reaching the answers and the button of the first sheet
    // beneath it.
    sheet.Get<ui::Image>()->takesTouches = true;
    const auto close = [sheet] { sheet->SetActive(false); };

    // The 120 left free at the bottom holds the answers, which reach 14 + 100 = 114.
    const Widget column = AddColumn(sheet, "Column", {}, 14).Fill(0, 0, 0, 120);
    const auto addPoint = [&](std::string heading, std::string text) {
        const Widget point = AddWell(column, "Point", {510, 200});
        AddLabel(point, "Heading", std::move(heading), font::Heading.Left()).AcrossTop(14, 46, 20);
        AddLabel(point, "Text", std::move(text), font::Body.Sized(26).Left()).Fill(20, 60, 20, 14);
    };
    addPoint("If you agree", "Our advert partners may use data about this device to choose the adverts you see.");
    addPoint("If you do not", "You see as many adverts, but general ones. The game and its rewards stay the same.");
    const Widget links = AddRow(column, "Links", {520, 80}, 18);
    AddLink(links, form, "PrivacyLink", "Privacy", Config().privacyUrl);
    AddLink(links, form, "TermsLink", "Terms", Config().termsUrl);
    // Hides the row when neither address is configured, so that it takes no room in the column.
    links->SetActive(links->ChildCount() > 0);

    const Widget answers = AddRow(sheet, "Answers", {520, 100}, 18).At(Anchor::Bottom, 0, 14);
    // Going back only closes the sheet and records no answer, so the player still has to choose on
    // the first one.
    AddAnswer(answers, "CloseDetails", "BACK", Tone::Red).OnClick(form, close);
    // The handler here does no more than close the sheet. The consent itself is up to the form,
    // which receives the button as YesButton2.
    form.YesButton2 = AddAnswer(answers, "YesButton2", "I AGREE", Tone::Green).OnClick(form, close);
    return sheet;
}

} // namespace

void BuildConsentForm(Object& canvas) {
    auto& form = AddScreen<QVConsentForm>(canvas, "QVConsentForm");
    const Widget card = AddPopup(form, "Your choice", {570, 720}, Tone::Blue).card;
    AddIcon(card, "shield", 110).At(Anchor::Top, 0, -62);
    AddLabel(card, "Question", "May we personalise your adverts?", font::Heading, 510).At(Anchor::Top, 0, -182);
    AddLabel(card, "Explanation",
             "Adverts keep Tobbin Run 2 free. If you agree, our advert partners may use data about this device to "
             "pick adverts that suit you. If not, you will see general ones.",
             font::Body.Sized(27))
        .Size(490, 180)
        .At(Anchor::Top, 0, -236);
    AddLabel(card, "Reassurance", "You can change this in Settings at any time.", font::Note, 500)
        .At(Anchor::Top, 0, -424);
    const Widget more =
        AddButton(card, "ShowDetails", "Tell me more", Tone::Night, {280, 80}).At(Anchor::Bottom, 0, 158);

    // Neither answer is made easier to give than the other.
    const Widget answers = AddRow(card, "Answers", {520, 100}, 18).At(Anchor::Bottom, 0, 36);
    form.NoButton = AddAnswer(answers, "NoButton", "NO THANKS", Tone::Blue);
    form.YesButton = AddAnswer(answers, "YesButton", "I AGREE", Tone::Green);

    // Added last, so that it is drawn over everything else on the card. The button that opens it
    // can be wired only now, once the sheet exists.
    const Widget details = AddConsentDetails(card, form);
    more.OnClick(form, [details] { details->SetActive(true); });
}

// Both popups hang under one hidden Parent, so the prompt stays out of sight until that is shown.
// The question and the thanks are separate panels, which the component can switch between.
RateMeMenu& BuildRateMePrompt(Object& canvas) {
    auto& prompt = AddScreen<RateMeMenu>(canvas, "RateMeMenu");
    const Widget parent = AddGroup(prompt, "Parent").Hidden();
    prompt.Parent = parent;

    const bool hasStore = StorePage::IsAvailable();
    // The answers end at 442 + 100 = 542. With a store, the card's 680 leaves room for the store
    // button, which spans 560 to 640. Without one, 584 ends the card 42 below the answers.
    const Popup question = AddPopup(parent, "RateMePopup", "Rate us!", {570, hasStore ? 680 : 584});
    // The question is switched on in advance, so it is what appears once Parent is shown.
    question.panel->SetActive(true);
    prompt.RateMePopup = question.panel;
    AddIcon(question.card, "mascot", 110).At(Anchor::Top, 0, -56);
    AddLabel(question.card, "Question", "Are you enjoying Tobbin Run 2?", font::Heading, 490).At(Anchor::Top, 0, -170);
    AddStars(question.card, prompt);

    const Widget gift = AddWell(question.card, "Gift", {510, 84}).At(Anchor::Top, 0, -338);
    AddIcon(gift, "chest", 68).At(Anchor::Left, 14, 0);
    AddLabel(gift, "Note", "Whatever you answer,\na free chest is yours!", font::Body.Sized(27).Left())
        .Fill(100, 6, 12, 6);

    const Widget answers = AddRow(question.card, "Answers", {520, 100}, 18).At(Anchor::Top, 0, -442);
    prompt.No = AddAnswer(answers, "No", "NO THANKS", Tone::Blue);
    prompt.ConfirmBttn = AddAnswer(answers, "ConfirmBttn", "CONFIRM", Tone::Green);
    // No star is chosen yet, so there is no rating to confirm.
    prompt.ConfirmBttn->SetInteractable(false);
    prompt.Yes =
        AddButton(question.card, "Yes", "Rate it in the store", Tone::Night, {380, 80}).At(Anchor::Bottom, 0, 40);
    // The button is made even without a store and only switched off, so that the Yes field is set
    // either way.
    prompt.Yes->Self().SetActive(hasStore);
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
