/*
 * Builds the popup that sells a mystery card and the screen where one of three is picked. Each
 * builder makes its screen component first, then creates widgets, stores in the screen's fields
 * those that the game later changes, and binds clicks to the screen's methods. The pick screen is
 * made with all its prizes in place but hidden, so revealing one needs no new widgets.
 */
#include "content/layouts/cards/card_layouts.h"

#include "content/effects/prizes.h"
#include "content/layouts/kit/widgets.h"
#include "engine/animation/animation.h"
#include "game/screens/cards/menu_mystery_card.h"
#include "game/screens/cards/menu_mystery_card_popup.h"

namespace tobbin::content {
namespace {

using Card = MenuMysteryCard::MysteryCard;

/// In the order of MysteryCard::Face.
std::array<SpritePtr, static_cast<int>(Card::Face::Count)> FacePictures() {
    using enum PrizeFace;
    // AddPick copies these to Card::Faces by position, so a new face needs its picture at the same
    // place here: the key, for one, is number 3. A face left off the end would get a null sprite.
    return {PrizePicture(Coins1),     PrizePicture(Coins4),      PrizePicture(Gems),        IconSprite("key"),
            PrizePicture(Helicopter), IconSprite("score_boost"), IconSprite("board"),       PrizePicture(Mirelle),
            PrizePicture(Pindle),     PrizePicture(Tarquel),     PrizePicture(MirelleBike), PrizePicture(PindleBike),
            PrizePicture(TarquelBike)};
}

void AddPick(MenuMysteryCard& screen, Widget table, int index, void (MenuMysteryCard::*onPick)()) {
    const Widget holder = AddGroup(table, fmt::format("CardButton{}", index), MysteryCardSize);
    // Index 1 stands in the middle; 0 and 2 stand one card's width plus a gap of 24 to either
    // side.
    holder.At(static_cast<float>(index - 1) * (MysteryCardSize.x + 24), 0);
    const MysteryCardArt art = AddMysteryCard(*holder, "Card");
    holder.Add<ui::Button>().onClick.Add(&screen, onPick);

    Card& card = screen.Cards[index];
    card.Card = art.card;
    // The faces lie on top of one another, all hidden, and the face's number is the index of the
    // one to show.
    for (std::size_t face = 0; const SpritePtr& picture : FacePictures()) {
        card.Faces[face++] = AddImage(art.face, "Face", picture, Vec2(128)).At(0, 28).Hidden();
    }
    card.amount = AddLabel(art.face, "Amount", "", font::Title, 240).At(6, -72);
}

void BuildPickScreen(Object& canvas) {
    auto& screen = AddScreen<MenuMysteryCard>(canvas, "MenuMysteryCard");
    const Widget panel = AddPanel(screen);
    AddBackdrop(panel, Tone::Purple);
    screen.Starburst = AddStarburst(*panel, 1100).Get<Animation>();
    AddCurrencyBar(panel);

    const Widget holder = AddGroup(panel, "Holder");
    screen.Holder = holder;
    screen.ChooseACard = AddLabel(holder, "ChooseACard", "CHOOSE A CARD!", font::Title, 580).At(0, 290).PopIn();
    // Its title takes the same place as CHOOSE A CARD!, so the two are not to be shown together.
    // It starts hidden.
    const Widget youWon = AddGroup(holder, "YouWon").Hidden().PopIn(0.3f);
    screen.YouWon = youWon;
    AddLabel(youWon, "Title", "YOU WON", font::Title, 580).At(0, 290);
    screen.PrizeText = AddLabel(youWon, "PrizeText", "", font::Hero.Sized(64), 580).At(0, -270);
    AddPick(screen, holder, 0, &MenuMysteryCard::CardButton1OnClick);
    AddPick(screen, holder, 1, &MenuMysteryCard::CardButton2OnClick);
    AddPick(screen, holder, 2, &MenuMysteryCard::CardButton3OnClick);

    const Widget tap = AddTouchArea(panel, "TapToContinue").OnClick(screen, &MenuMysteryCard::TapToContinueOnClick);
    screen.TapToContinue = tap;
    AddLabel(tap, "Caption", "TAP TO CONTINUE", font::Caption).At(Anchor::Bottom, 0, 60).Pulse();
}

void BuildOfferPopup(Object& canvas) {
    auto& screen = AddScreen<MenuMysteryCardPopup>(canvas, "MenuMysteryCardPopup");
    const Popup popup = AddPopup(screen, "MYSTERY CARD", {500, 500});
    screen.Holder = popup.card;
    screen.CloseButton = AddCloseButton(popup.card);
    AddRays(popup.card, 360).At(0, 40);
    AddImage(popup.card, "Picture", MysteryCardBack(), MysteryCardSize).At(0, 40).Turned(6);
    // The caption is made from the screen's own Price constant, so a change of price shows here
    // too.
    AddPriceButton(popup.card, "BuyNow", "coin", std::to_string(MenuMysteryCardPopup::Price), Tone::Green, {240, 92})
        .At(Anchor::Bottom, 0, 30)
        .OnClick(screen, &MenuMysteryCardPopup::BuyButtonOnClick);
}

} // namespace

void BuildMysteryCardScreens(Object& canvas) {
    BuildOfferPopup(canvas);
    BuildPickScreen(canvas);
}

} // namespace tobbin::content
