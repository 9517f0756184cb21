#include "content/layouts/houses/house_layout.h"

#include "content/houses/houses.h"
#include "content/layouts/shop/shop_widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/screens/houses/upgrade_ui.h"

namespace tobbin::content {
namespace {

constexpr Vec2 RowSize{608, 116};
constexpr Vec2 BuyButtonSize{168, 84};
constexpr float StepSize = 76;

void BuildRow(Object& root) {
    ui::RectOf(root).SetSize(RowSize);
    const Widget card = AddCard(root, "Card", RowSize);
    auto& row = root.Add<UpgradeUIItem>();

    const Widget steps = AddRow(card, "Steps", {HouseSteps * (StepSize + 4), StepSize}, 4).At(Anchor::Left, 14, 4);
    for (int i = 0; i < HouseSteps; ++i) {
        const Widget step = AddWell(steps, "Step", Vec2(StepSize));
        const Widget built = AddGroup(step, "Built");
        AddWell(built, "Tint", Vec2(StepSize), ToneColor(Tone::Green).WithAlpha(0.4f));
        row.empty.push_back(AddImage(step, "Picture", nullptr, Vec2(StepSize)));
        AddIcon(built, "check", 34).At(Anchor::BottomRight, 3, -5);
        built->BringToFront();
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
    holder.Rect().SetAnchor(Anchor::Bottom).SetPivot(Anchor::Bottom).SetAnchoredPosition({0, 126});
    holder.Get<ui::StackLayout>()->fitsContent = true;

    auto& rows = area.Add<UpgradeUI>();
    rows.area = area.Add<ui::Group>();
    rows.holder = holder;
    rows.upgrades = MakeTemplate("Upgrade", BuildRow);
    screen.upgradeUI = rows;

    const Widget firstButton = AddGroup(holder, "First button", BuyButtonSize).At(Anchor::TopRight, -16, -12);
    firstButton.Add<ui::LayoutElement>().ignored = true;
    return firstButton;
}

} // namespace

// The house itself is the backdrop.
void BuildHouseScreen(Object& canvas) {
    auto& screen = AddScreen<UpgradeMenu>(canvas, "House screen");
    const Widget panel = AddPanel(screen);
    const Widget safeArea = AddSafeArea(panel);

    const CurrencyBar currencies = AddCurrencyBar(safeArea);
    screen.Coins = MakeButton(currencies.coins).Named("Coins");
    screen.Gems = MakeButton(currencies.gems).Named("Gems");
    screen.HouseName = AddLabel(safeArea, "HouseName", "", font::Title.Sized(50), 600).At(Anchor::Top, 0, -74).PopIn();
    const Widget firstButton = AddRows(screen, safeArea);

    const Widget footer = AddGroup(safeArea, "Footer", {608, 104}).At(Anchor::Bottom, 0, 12);
    const Widget back = AddIconButton(footer, "Back", "back", Tone::Red, {112, 104}).At(Anchor::Left);
    screen.Back = back;
    AddLabel(footer, "Hint", "Every step you build raises your score multiplier!", font::Caption.Sized(27).Wrapped())
        .Fill(130, 8, 8, 8);

    const Widget records = AddRow(safeArea, "Records", {608, 46}, 24).At(Anchor::Top, 0, -148);
    const Widget multiplier = AddMultiplierBox(records, "HighscoreBox");
    screen.HighscoreBox = multiplier;
    screen.Multiplier = multiplier.Caption();
    screen.Highscore = AddPill(records, "Highscore", "trophy", "0").Caption();

    screen.UnlockedPopup = AddGroup(panel, "UnlockedPopup").Hidden();
    screen._Mask = AddSpotlight(panel, "Mask", firstButton, "Tap to start building your house!");
    screen.HomeMask = AddGroup(panel, "HomeMask").Hidden();
    AddSpotlight(*screen.HomeMask, "Spotlight", back, "Well built! Now back to the street.")->SetActive(true);
}

} // namespace tobbin::content
