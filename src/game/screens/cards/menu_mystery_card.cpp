/*
 * Runs the mystery card screen from the deal to the way out. Show resets the cards and starts the
 * routines that deal them, and only then are clicks accepted. The first click draws a reward, pays
 * it through Wallet at once and turns the card, and a second later the button to continue appears.
 * Leaving shrinks the holder before the menu is popped. Two flags keep the order: canClick allows
 * one pick for each deal, and isAnimating holds off leaving while the screen opens or closes.
 */
#include "game/screens/cards/menu_mystery_card.h"

#include "engine/animation/animation.h"
#include "engine/ui/ui.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/qv_utility.h"
#include "game/progression/wallet.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {
namespace {

using Face = MenuMysteryCard::MysteryCard::Face;

struct Prize {
    Currency currency;
    int amount;
    Face face;
    std::string_view onCard, caption;
};

/// In the order of CardRewards::RewardType. The kinds after these are not paid by a card.
constexpr Prize Prizes[]{
    {Currency::Coins, 5000, Face::ManyCoins, "x5k ", "5,000 COINS!"},
    {Currency::Coins, 2000, Face::Coins, "x2k ", "2,000 COINS!"},
    {Currency::Coins, 500, Face::Coins, "x500 ", "500 COINS!"},
    {Currency::Coins, 100, Face::Coins, "x100 ", "100 COINS!"},
    {Currency::Gems, 5, Face::Gems, "x5 ", "5 GEMS!"},
    {Currency::Gems, 3, Face::Gems, "x3 ", "3 GEMS!"},
    {Currency::Gems, 50, Face::Gems, "x50 ", "50 GEMS!"},
    {Currency::Keys, 2, Face::Keys, "x2 ", "2 KEYS!"},
    {Currency::Keys, 5, Face::Keys, "x5 ", "5 KEYS!"},
    {Currency::Keys, 10, Face::Keys, "x10 ", "10 KEYS!"},
    {Currency::Keys, 100, Face::Keys, "x100 ", "100 KEYS!"},
    {Currency::HeadStarts, 1, Face::HeadStart, "x1 ", "1 HEADSTART!"},
    {Currency::ScoreBoosts, 1, Face::ScoreBoost, "x1 ", "1 SCOREBOOST!"},
    {Currency::Boards, 3, Face::Boards, "x3 ", "3 HOVERBOARDS!"},
};

/// In the order of Tokens::TokenType.
constexpr std::string_view TokenNames[]{"MIRELLE", "PINDLE", "TARQUEL", "DIVA", "DOZAZADUR", "TRASKET"};

constexpr int MiddleCard = 1;

// The size counts the trailing space that the captions carry: "x5 " is 3 and keeps full size, "x10
// " is 4 and gets 6/7, "x500 " is 5 and gets 4/7.
float ScaleToFit(std::string_view amount) {
    return amount.size() <= 3 ? 1 : amount.size() == 4 ? 6 / 7.0f : 4 / 7.0f;
}

Animation& AnimationOf(const MenuMysteryCard::MysteryCard& card) {
    return *card.Card->Get<Animation>();
}

} // namespace

void MenuMysteryCard::MysteryCard::ShowFace(Face face) {
    // Face::Count matches no index, so passing it hides all the pictures.
    for (std::size_t i = 0; i < Faces.size(); ++i) Faces[i]->SetActive(i == static_cast<std::size_t>(face));
}

void MenuMysteryCard::MysteryCard::SetSpriteAndTextForReward(const CardRewards& cardReward, ui::Text& reward) {
    const auto kind = static_cast<std::size_t>(cardReward.Reward);
    // A kind past the end of Prizes pays nothing and leaves both texts as they were; the card just
    // shows no picture.
    if (kind >= std::size(Prizes)) return ShowFace(Face::Count);

    const Prize& prize = Prizes[kind];
    ShowFace(prize.face);
    amount->SetText(prize.onCard);
    amount->Self().SetLocalScale(ScaleToFit(prize.onCard));
    reward.SetText(prize.caption);
    // Paid on the click, before the card has finished turning, so the reward does not depend on
    // how the screen is left.
    Wallet::Earn(prize.currency, prize.amount);
}

void MenuMysteryCard::MysteryCard::GetTokenType(CardRewardsManager& manager, ui::Text& reward) {
    Tokens& counter = *manager.GetRandomTokenReward().token;
    counter.SetCurrentTokens(counter.CurrentTokens() + 1);

    // The token is already counted by now, so a kind without a name still adds to the counter and
    // only goes without picture and text. Kind 2 gives the face two after Mirelle, which is
    // Tarquel.
    if (const int kind = static_cast<int>(counter.Token()); kind < std::ssize(TokenNames)) {
        ShowFace(static_cast<Face>(static_cast<int>(Face::Mirelle) + kind));
        amount->SetText("x1 ");
        reward.SetText(fmt::format("1 {} TOKEN!", TokenNames[kind]));
    }
    // Tested after the increment, so the token that fills the counter is the one that raises the
    // flag; AnimatedHide reads and clears it.
    if (!counter.CanReceive()) {
        UnlockedCharacter = true;
        UnlockedCharacterType = counter.Token();
    }
}

void MenuMysteryCard::OnCreate() {
    cardRewardsManager = std::make_unique<CardRewardsManager>();
    // Taken once, before a picked card can slide to the centre, so that ResetForAnimation has the
    // true resting places to return to.
    for (std::size_t i = 0; i < Cards.size(); ++i) initialCardPositions[i] = Cards[i].Card->Parent()->LocalPosition();
}

void MenuMysteryCard::Show() {
    IMenu::Show();
    // A routine left from an earlier showing could otherwise set canClick in the middle of the new
    // deal.
    StopAllRoutines();
    UnlockedCharacter = canClick = false;
    SetShown(TapToContinue, false);
    ChooseACard->SetActive(true);
    YouWon->SetActive(false);
    Starburst->Play("Start");
    Starburst->PlayQueued("Spin");
    ResetForAnimation();
    StartRoutine(AnimatedShow());
}

void MenuMysteryCard::ResetForAnimation() {
    // AnimatedHide leaves the holder at scale zero, so without this a second showing would be
    // invisible.
    Holder->SetLocalScale(1);
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        Cards[i].Card->Parent()->SetLocalPosition(initialCardPositions[i]);
        Cards[i].Card->SetActive(false);
    }
}

Routine MenuMysteryCard::AnimatedShow() {
    isAnimating = true;
    co_await Seconds(0.3);
    isAnimating = false;
    co_await ShowCards();
}

Routine MenuMysteryCard::ShowCards() {
    for (const MysteryCard& card : Cards) {
        GameAudioController::PlayCardWhoosh();
        card.Card->SetActive(true);
        AnimationOf(card).Rewind("Show");
        AnimationOf(card).Play("Show");
        co_await Seconds(0.3);
    }
    // Set after the third card's wait, about 1.2 seconds after Show: 0.3 before the deal and 0.3
    // for each card.
    canClick = true;
}

void MenuMysteryCard::CardClicked(int picked) {
    // Reading and clearing the flag in one step means that a second click, on this card or
    // another, draws and pays nothing.
    if (!std::exchange(canClick, false)) return;
    Cards[picked].SetSpriteAndTextForReward(cardRewardsManager->DrawFromCardTable(), *PrizeText);

    ChooseACard->SetActive(false);
    YouWon->SetActive(true);
    GameAudioController::PlayCardFlipPop();
    for (int i = 0; i < std::ssize(Cards); ++i) AnimationOf(Cards[i]).Play(i == picked ? "Rotate" : "Hide");
    if (picked != MiddleCard) QVUtility::TweenPositionEaseInOut(Cards[picked].Card->Parent(), 0.4f, CenterCardPosition);
    After(1, [this] { SetShown(TapToContinue, true); });
}

void MenuMysteryCard::OnBackButtonPressed() {
    // The button to continue appears only after a pick, so the back button cannot skip the card
    // before then.
    if (!TapToContinue->Self().IsActiveSelf() || !IsPanelShowing()) return;
    if (!NMenuManager::Manager->CloseBoardPopup()) BackButtonOnClick();
}

void MenuMysteryCard::BackButtonOnClick() {
    if (!isAnimating && IsPanelShowing()) StartRoutine(AnimatedHide());
}

Routine MenuMysteryCard::AnimatedHide() {
    isAnimating = true;
    QVUtility::TweenScaleEaseInOut(Holder, 0.25f, Vec3(0));
    // Slightly longer than the 0.25 second shrink, so the holder has gone before the menu is
    // popped.
    co_await Seconds(0.3);
    isAnimating = false;

    NMenuManager& menus = *NMenuManager::Manager;
    if (std::exchange(UnlockedCharacter, false)) {
        menus.PopMenu(false);
        menus.DisplayMenuCardCharacterUnlock(UnlockedCharacterType);
        co_return;
    }
    menus.PopMenu();
    // Nothing could close a screen that was shown over the hub.
    if (!menus.Top().As<MenuMain2>()) menus.CheckShop();
}

} // namespace tobbin
