/*
 * Lays out the screen on which a house is built step by step. BuildRow is handed over as a
 * template, so no row exists yet when the screen is done, and an empty group marks where the first
 * buy button will be. AddRows and AddFooter return the widgets that the two spotlights point at,
 * so both run before the masks are added.
 */
#include "content/layouts/houses/house_layout.h"

#include "content/houses/houses.h"
#include "content/layouts/shop/shop_widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/screens/houses/upgrade_ui.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin::content {
namespace {

constexpr Vec2 RowSize{608, 116};
constexpr Vec2 BuyButtonSize{168, 84};
constexpr float StepSize = 76;

void BuildRow(Object& root) {
    ui::RectOf(root).SetSize(RowSize);
    const Widget card = AddCard(root, "Card", RowSize);
    auto& row = root.Add<UpgradeUIItem>();

    // A step takes 80 with its gap. The steps start at 14 and the buy button at 608 - 16 - 168 =
    // 424, so five steps, ending by 414, fit and six would run into the button.
    const Widget steps = AddRow(card, "Steps", {HouseSteps * (StepSize + 4), StepSize}, 4).At(Anchor::Left, 14, 4);
    for (int i = 0; i < HouseSteps; ++i) {
        const Widget step = AddWell(steps, "Step", Vec2(StepSize));
        // empty and full grow together, so one index means the same step in both: its picture, and
        // the underline and tick laid over it.
        row.empty.push_back(AddImage(step, "Picture", nullptr, Vec2(StepSize)));
        const Widget built = AddGroup(step, "Built");
        AddWell(built, "Underline", {StepSize - 8, 8}, ToneColor(Tone::Green)).At(Anchor::Bottom, 0, -2);
        AddIcon(built, "check", 38).At(Anchor::BottomRight, 3, -7);
        row.full.push_back(built);
    }

    const Widget buy =
        AddPriceButton(card, "purchaseButton", "coin", "", Tone::Green, BuyButtonSize).At(Anchor::Right, -16, 4);
    row.purchaseButton = buy;
    row.priceText = buy.Caption();
    row.icon = buy.Icon();
    row.iconCoin = IconSprite("coin");
    row.iconGem = IconSprite("gem");
}

/// Returns the place of the first row's button.
Widget AddRows(UpgradeMenu& screen, Widget safeArea) {
    const Widget area = AddGroup(safeArea, "Upgrades");
    const Widget holder = AddColumn(area, "Rows", RowSize, 6);
    // Held by its bottom edge, the column grows upward as rows are added. It starts at 126, which
    // is 10 above the footer's top at 12 + 104 = 116.
    holder.Rect().SetAnchor(Anchor::Bottom).SetPivot(Anchor::Bottom).SetAnchoredPosition({0, 126});
    holder.Get<ui::StackLayout>()->fitsContent = true;

    auto& rows = area.Add<UpgradeUI>();
    rows.area = area.Add<ui::Group>();
    rows.holder = holder;
    rows.upgrades = MakeTemplate("Upgrade", BuildRow);
    screen.upgradeUI = rows;

    // Has to match the button in BuildRow. That one is 84 tall, centred in a row of 116 and raised
    // by 4, so its top is 16 - 4 = 12 below the top of the row.
    const Widget firstButton = AddGroup(holder, "First button", BuyButtonSize).At(Anchor::TopRight, -16, -12);
    // Without this the column would stack the marker as if it were a row and push the real rows
    // out of place.
    firstButton.Add<ui::LayoutElement>().ignored = true;
    return firstButton;
}

void AddHeader(UpgradeMenu& screen, Widget safeArea) {
    const CurrencyBar currencies = AddCurrencyBar(safeArea);
    screen.Coins = MakeButton(currencies.coins).Named("Coins");
    screen.Gems = MakeButton(currencies.gems).Named("Gems");
    screen.CurrencyBttn = MakeButton(currencies.keys).Named("CurrencyBttn").OnClick(screen, &UpgradeMenu::CoinsOnClick);
    screen.HouseName = AddLabel(safeArea, "HouseName", "", font::Title.Sized(46), 420).At(Anchor::Top, 0, -76).PopIn();

    // The main menu is looked up at the press, so it need not exist while this screen is being
    // built.
    screen.SettingsBttn = AddIconButton(safeArea, "SettingsBttn", "settings", Tone::Blue, Vec2(84))
                              .At(Anchor::TopLeft, 12, -84)
                              .OnClick(screen, [] { NMenuManager::Manager->GetMainMenu2()->SettingsButtonOnClick(); });
    screen.HoverboardBttn = AddIconButton(safeArea, "HoverboardBttn", "board", Tone::Teal, Vec2(84))
                                .At(Anchor::TopRight, -12, -84)
                                .OnClick(screen, [] { NMenuManager::Manager->GetMainMenu2()->ShowHoverboardsPopup(); });

    // Far apart, since the top of the roof shows between them.
    const Widget records = AddRow(safeArea, "Records", {440, 46}, 96).At(Anchor::Top, 0, -144);
    const Widget multiplier = AddMultiplierBox(records, "HighscoreBox");
    screen.HighscoreBox = multiplier;
    screen.Multiplier = multiplier.Caption();
    screen.Highscore = AddPill(records, "Highscore", "trophy", "0").Caption();
}

/// Returns the back button.
Widget AddFooter(Widget safeArea) {
    const Widget footer = AddGroup(safeArea, "Footer", {608, 104}).At(Anchor::Bottom, 0, 12);
    // Hint and back button take 484 + 112 of the 608 and leave 12 between them. The text's left
    // inset of 88 clears the star, which ends at 16 + 60 = 76.
    const Widget hint = AddWell(footer, "Hint", {484, 88}, paint::Glass).At(Anchor::Right);
    AddIcon(hint, "star", 60).At(Anchor::Left, 16, 0);
    AddLabel(hint, "Text", "Every step you build raises your score multiplier!", font::Counter.Sized(26).Wrapped())
        .Fill(88, 8, 24, 8);
    return AddIconButton(footer, "Back", "back", Tone::Red, {112, 104}).At(Anchor::Left);
}

} // namespace

// The house itself is the backdrop.
void BuildHouseScreen(Object& canvas) {
    auto& screen = AddScreen<UpgradeMenu>(canvas, "House screen");
    const Widget panel = AddPanel(screen);
    const Widget safeArea = AddSafeArea(panel);

    AddHeader(screen, safeArea);
    const Widget firstButton = AddRows(screen, safeArea);
    const Widget back = AddFooter(safeArea);
    screen.Back = back;
    screen.Confetti = AddConfetti(panel, 0, 60);

    // The overlays hang from the panel and not from the safe area, and come last, so that they lie
    // over the rest of the screen.
    screen.UnlockedPopup = AddGroup(panel, "UnlockedPopup").Hidden();
    screen._Mask = AddSpotlight(panel, "Mask", firstButton, "Tap to start building your house!");
    screen.HomeMask = AddGroup(panel, "HomeMask").Hidden();
    // The spotlight itself is switched on, so that showing HomeMask is enough to show it.
    AddSpotlight(*screen.HomeMask, "Spotlight", back, "Well built! Now back to the street.")->SetActive(true);
}

} // namespace tobbin::content
