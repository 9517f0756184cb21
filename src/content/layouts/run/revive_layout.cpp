/*
 * Builds the screen that offers to carry on a run, for keys or for a video, and stores its parts
 * in MenuResurrection. The offer and the loading view are sibling groups on one panel, so either
 * can be switched without touching the other. The loading view starts hidden.
 */
#include "content/layouts/run/run_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "game/ui/run/menu_resurrection.h"

namespace tobbin::content {

void BuildReviveScreen(Object& canvas) {
    auto& revive = AddScreen<MenuResurrection>(canvas, "Revive");
    const Widget panel = AddPanel(revive);
    AddDimmer(panel).Tint(paint::Shade);

    const Widget offer = AddGroup(panel, "SaveMePanel");
    revive.SaveMePanel = offer;
    revive.CurrentGems = AddPill(offer, "Keys", "key", "0", 200).At(Anchor::TopRight, -16, -18).Caption();

    const Widget card = AddCard(offer, "Card", {540, 450}).At(0, 50).PopIn();
    AddRibbon(card, "SAVE ME!", Tone::Red);
    const Widget timer = AddShape(card, "Timer", RingSprite(), Vec2(216), paint::Stone).At(0, 52);
    // The same ring at the same size lies over the stone one. As its radial fill shrinks, the
    // stone shows through as the spent time.
    revive.TimerFill = AddShape(timer, "TimerFill", RingSprite(), Vec2(216), ToneColor(Tone::Orange));
    revive.TimerFill->fill = ui::Image::Fill::Radial;
    AddIcon(timer, "heart", 116).At(0, -4).Pulse(1.14f);

    const Widget ways = AddRow(card, "Ways", {500, 108}, 16).At(Anchor::Bottom, 0, 36);
    const Widget pay = AddPriceButton(ways, "ButtonSaveMe", "key", "5", Tone::Blue, {210, 108});
    revive.ButtonSaveMe = pay;
    revive.GemsCostText = pay.Caption();
    // Both looks of the pay button are fetched now, so it can change later without being rebuilt.
    // Blue matches the tone it starts with.
    revive.payableSprite = ButtonSprite(Tone::Blue);
    revive.unpayableSprite = ButtonSprite(Tone::Night);
    revive.ButtonVideo = AddPriceButton(ways, "ButtonVideo", "video", "FREE", Tone::Green, {260, 108});
    revive.TapToSkip = AddButton(offer, "TapToSkip", "NO THANKS", Tone::Night, {300, 84}).At(0, -250);

    const Widget loading = AddGroup(panel, "LoadingAd").Hidden();
    revive.LoadingAd = loading;
    AddDimmer(loading);
    AddSpinner(loading, "Spinner", 96).At(0, 40);
    AddLabel(loading, "Caption", "LOADING", font::Caption).At(0, -50);
}

} // namespace tobbin::content
