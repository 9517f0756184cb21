/*
 * Builds the lucky wheel page and, on a canvas of its own, the celebration of a prize.
 * MenuWheelSpin receives the spinner, the pointer's flick, the segments' pictures and labels, and
 * the sprites a prize can have. The segments start blank and the showcase starts hidden, so the
 * screen has to fill them before they show anything. The page comes first, because the balances,
 * the buttons and the stage are parts of it.
 */
#include "content/layouts/wheel/wheel_layout.h"

#include "content/effects/prizes.h"
#include "content/layouts/kit/widgets.h"
#include "content/layouts/message_boxes.h"
#include "content/layouts/shop/shop_widgets.h"
#include "engine/animation/tween.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/widgets/live_widgets.h"

namespace tobbin::content {
namespace {

constexpr float PrizeSize = 190; ///< Of the picture over the winner box.

/// The wheel writes the balances itself, once it has stopped.
Widget TakeOver(Widget pill) {
    // The pill's caption must already carry a BalanceLabel, as there is no check for a missing
    // one. Left enabled, the label could show the new balance while the wheel is still turning.
    pill.Caption().Get<BalanceLabel>()->SetEnabled(false);
    return pill.Caption();
}

void AddWheel(MenuWheelSpin& screen, Widget stage) {
    AddStarburst(*stage, 900);
    const PrizeWheelArt art = AddPrizeWheel(*stage);
    screen.spinner = art.spinner;

    // Turns the pointer back from 32 degrees in 0.16 s, slightly past its rest because of BackOut.
    // The screen keeps the tween so that it can play it again.
    auto& flick = Widget(art.wheel).Part("Pointer").Add<TweenRotation>();
    flick.from = {0, 0, 32};
    flick.duration = 0.16f;
    flick.ease = Ease::BackOut;
    screen.PointerFlick = flick;

    MenuWheelSpin::MysteryCard& prize = screen.Prize;
    // The loop runs over the screen's segments, so the wheel's art must have at least as many.
    // Picture and label are children of the segment and turn with it. The picture ends at 142 + 39
    // = 181, inside the label at 203.
    for (std::size_t i = 0; i < prize.Segments.size(); ++i) {
        const Widget segment = *art.segments[i];
        prize.Segments[i].picture = AddImage(segment, "Picture", nullptr, Vec2(78)).At(0, 142);
        prize.Segments[i].label = AddLabel(segment, "Label", "", font::Tag.Sized(23), 138).At(0, 203);
    }
    // These are made at the showcase's size and not at the 78 of a segment, so they stay sharp
    // when shown large.
    prize.CoinsSprite1 = IconSprite("coin", PrizeSize);
    prize.CoinsSprite2 = IconSprite("coins", PrizeSize);
    prize.GemsSprite = IconSprite("gems", PrizeSize);
    prize.HelmetSprite = IconSprite("board", PrizeSize);
    prize.HelicopterSprite = IconSprite("head_start", PrizeSize);
    prize.GoldBar = IconSprite("key", PrizeSize);
    prize.Scoreboost = IconSprite("score_boost", PrizeSize);
}

/// The band between the page's title and the winner box's ribbon, where the prize is shown.
Widget AddPrizeRoom(Widget safeArea) {
    constexpr float TitleBottom = 140, BoxTop = PlainBoxSize.y / 2 + 50;
    const Widget room = AddGroup(safeArea, "PrizeRoom");
    // The lower edge is measured from the centre, where the winner box is, and the upper edge from
    // the top, where the title is. The room therefore grows and shrinks with the height of the
    // screen, while its width stays at 2 * 190 = 380.
    room.Rect().SetAnchors(Anchor::Center, Anchor::Top).SetOffsets({-PrizeSize, BoxTop}, {PrizeSize, -TitleBottom});
    return room;
}

/// On a canvas of its own, so that the winner box does not dim it. The prize shrinks where the room is short.
void AddCelebration(MenuWheelSpin& screen) {
    // Created without the page's canvas as its parent, and one step above the order of the winner
    // box.
    const Widget canvas = Object::Create("Wheel celebration").Add<ui::Canvas>(PlainBoxOrder + 1);
    const Widget room = AddPrizeRoom(AddSafeArea(canvas));
    // The outer group does the fitting and the inner one pops in, so the two do not fight over the
    // same scale. The rays reach 1.7 * 190 = 323, still within the room's width of 380.
    const Widget showcase = AddGroup(AddFittedGroup(room, "Fit", Vec2(PrizeSize)), "PrizeShowcase").PopIn().Hidden();
    AddGlow(showcase, 1.5f * PrizeSize);
    AddRays(showcase, 1.7f * PrizeSize);
    screen.PrizeShowcase = showcase;
    screen.ShowcasedPrize = AddImage(showcase, "Picture", nullptr, Vec2(PrizeSize)).Pulse();
    screen.Confetti1 = AddConfetti(canvas, -180, 120);
    screen.Confetti2 = AddConfetti(canvas, 180, 120);
}

} // namespace

void BuildWheelScreen(Object& canvas) {
    auto& screen = AddScreen<MenuWheelSpin>(canvas, "Wheel screen");
    const Page page = AddPage(screen, "LUCKY WHEEL", Tone::Purple);
    screen.CoinAmount = TakeOver(page.currencies.coins);
    screen.GemAmount = TakeOver(page.currencies.gems);
    screen.KeyAmount = TakeOver(page.currencies.keys);
    // The page's back button doubles as the button to continue and is renamed to suit.
    screen.TapToContinue = page.back.Named("TapToContinue");
    screen.TapToSpin = AddPriceButton(page.footer, "TapToSpin", "video", "SPIN!", Tone::Green, {330, 104}).Pulse(1.04f);

    page.body->SetSiblingIndex(0); // The starburst reaches behind the title.
    const Widget stage = AddGroup(page.body, "Stage", Vec2(WheelDiameter)).At(0, 34);
    AddWheel(screen, stage);
    // Puts the text 56 below the wheel's lower edge. The hint and the prize text share this place,
    // which is why the prize text starts hidden.
    constexpr float TextY = -WheelDiameter / 2 - 56;
    screen.TapToSpinText =
        AddLabel(stage, "TapToSpinText", "", font::Caption.Sized(27), 600).Size(600, 72).At(0, TextY);
    screen.PrizeText = AddLabel(stage, "PrizeText", "", font::Hero.Sized(54), 600).At(0, TextY).PopIn().Hidden();
    AddCelebration(screen);
}

} // namespace tobbin::content
