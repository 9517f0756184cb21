#include "content/layouts/wheel/wheel_layout.h"

#include "content/effects/effects.h"
#include "content/effects/prizes.h"
#include "content/layouts/kit/widgets.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/widgets/live_widgets.h"

namespace tobbin::content {
namespace {

/// The wheel writes the balances itself, once it has stopped.
Widget TakeOver(Widget pill) {
    pill.Caption().Get<BalanceLabel>()->SetEnabled(false);
    return pill.Caption();
}

void AddWheel(MenuWheelSpin& screen, Widget stage) {
    AddStarburst(*stage, 900);
    const PrizeWheelArt art = AddPrizeWheel(*stage);
    screen.spinner = art.spinner;

    MenuWheelSpin::MysteryCard& prize = screen.Prize;
    for (std::size_t i = 0; i < prize.Segments.size(); ++i) {
        const Widget segment = *art.segments[i];
        prize.Segments[i].picture = AddImage(segment, "Picture", nullptr, Vec2(84)).At(0, 140);
        prize.Segments[i].label = AddLabel(segment, "Label", "", font::Tag.Sized(23), 138).At(0, 203);
    }
    prize.CoinsSprite1 = PrizePicture(PrizeFace::Coins1);
    prize.CoinsSprite2 = PrizePicture(PrizeFace::Coins3);
    prize.GemsSprite = PrizePicture(PrizeFace::Gems);
    prize.HelmetSprite = IconSprite("board");
    prize.HelicopterSprite = IconSprite("head_start");
    prize.GoldBar = IconSprite("key");
    prize.Scoreboost = IconSprite("score_boost");
}

} // namespace

void BuildWheelScreen(Object& canvas) {
    auto& screen = AddScreen<MenuWheelSpin>(canvas, "Wheel screen");
    const Page page = AddPage(screen, "LUCKY WHEEL", Tone::Purple);
    screen.CoinAmount = TakeOver(page.currencies.coins);
    screen.GemAmount = TakeOver(page.currencies.gems);
    screen.KeyAmount = TakeOver(page.currencies.keys);
    screen.TapToContinue = page.back.Named("TapToContinue");
    screen.TapToSpin = AddPriceButton(page.footer, "TapToSpin", "video", "SPIN!", Tone::Green, {330, 104}).Pulse(1.04f);

    page.body->SetSiblingIndex(0); // The starburst reaches behind the title.
    const Widget stage = AddGroup(page.body, "Stage", Vec2(WheelDiameter)).At(0, 34);
    AddWheel(screen, stage);
    constexpr float TextY = -WheelDiameter / 2 - 56;
    screen.TapToSpinText =
        AddLabel(stage, "TapToSpinText", "", font::Caption.Sized(27), 600).Size(600, 72).At(0, TextY);
    screen.PrizeText = AddLabel(stage, "PrizeText", "", font::Hero.Sized(54), 600).At(0, TextY).PopIn().Hidden();

    screen.Confetti1 = AddEffect(*AddGroup(page.panel, "Left confetti", {}).At(-180, 120), Effect::Confetti);
    screen.Confetti2 = AddEffect(*AddGroup(page.panel, "Right confetti", {}).At(180, 120), Effect::Confetti);
}

} // namespace tobbin::content
