/*
 * Builds the screen that lists other games and a smaller tile that can be placed in any parent.
 * The list is not filled here: the screen is given a parent for the tiles and two templates, one
 * plain and one with a badge, to make them from. Whether the store can be reached decides if a
 * game tile can be tapped.
 */
#include "content/layouts/online/online_layouts.h"
#include "content/layouts/online/online_parts.h"

#include "game/online/feeds/brisvane_more_games_manager.h"
#include "game/online/feeds/qv_ad_renderer.h"
#include "game/online/plugin_interface.h"
#include "game/online/store_page.h"

// The more-games page and the house-advert tile.
namespace tobbin::content {
namespace {

constexpr int MoreGamesGiftCoins = 100;

void BuildGameTile(Object& root, bool isNew) {
    const Widget tile = ui::RectOf(root).SetSize({560, 168});
    tile.Add<ui::Image>(RoundedSprite(18), paint::Sand);
    ui::Button& button = *MakeButton(tile).Get<ui::Button>();
    // Without a store the tile can't be tapped. The white tint keeps it from looking greyed out,
    // and the arrow is left off as well.
    button.disabledTint = Color::White;
    button.SetInteractable(StorePage::IsAvailable());

    auto& renderer = tile.Add<Brisvane::BrisvaneMoreGamesRenderer>();
    renderer.picture = AddIcon(tile, "games", 140).At(Anchor::Left, 14, 0);
    // The picture ends at 14 + 140 = 154, so the caption starts 18 after it. The 80 kept free at
    // the right holds the arrow, which needs 52 + 16 = 68.
    renderer.caption = AddLabel(tile, "Caption", "Another game", font::Heading.Left().Wrapped()).Fill(172, 20, 80, 20);
    if (StorePage::IsAvailable()) AddIcon(tile, "arrow_right", 52).At(Anchor::Right, -16, 0);
    if (isNew) AddBadge(tile, "New", "NEW").At(Anchor::TopRight, -8, -8);
}

} // namespace

void BuildMoreGamesScreen(Object& canvas) {
    using Screen = Brisvane::BrisvaneMoreGamesManager;
    auto& screen = AddScreen<Screen>(canvas, "BrisvaneMoreGamesManager");
    const Page page = AddPage(screen, "MORE GAMES", Tone::Teal);
    screen.Back = page.back;
    screen.houseAdTemplate = MakeTemplate("GameTile", [](Object& root) { BuildGameTile(root, false); });
    screen.houseAdTemplateNew = MakeTemplate("NewGameTile", [](Object& root) { BuildGameTile(root, true); });

    const Widget card = AddCard(page.body, "Card", {}).Fill();
    const ScrollList list = AddScrollList(card, "Games");
    screen.scroll = list.view.Fill(22, 16, 22, 24);
    screen.adParent = list.content;
    // The text speaks of the coins below, meaning the FreeCoins button in the footer, so change
    // the two together.
    screen.emptyNotice = AddNotice(card, "EmptyNotice", "games", "More games are on the way!",
                                   "Look in again another day. Until then, the coins below are on us.");

    // The amount and the button's caption come from one constant: 100 here reads "100 FREE" there.
    screen.AmountOfFreeCoins = MoreGamesGiftCoins;
    screen.FreeCoins = AddPriceButton(page.footer, "FreeCoins", "coins", fmt::format("{} FREE", MoreGamesGiftCoins),
                                      Tone::Green, {290, 104})
                           .At(Anchor::Right);

    // Two arrows of 84 and a gap of 8 make 176, which fits the row's 180.
    const Widget arrows = AddRow(page.footer, "Arrows", {180, 104}, 8).At(Anchor::Left, 124, 0).Hidden();
    AddIconButton(arrows, "UpArrow", "arrow_up", Tone::Blue, {84, 104}).OnClick(screen, &Screen::UpArrowClick);
    AddIconButton(arrows, "DownArrow", "arrow_down", Tone::Blue, {84, 104}).OnClick(screen, &Screen::DownArrowClick);
    screen.arrows = arrows;
}

QVAdRenderer& AddHouseAdTile(Widget parent, std::string slotName) {
    const Widget tile = AddGroup(parent, "HouseAd");
    tile.Add<ui::Image>(ButtonSprite(Tone::Teal));
    WithClick(MakeButton(tile));
    AddIcon(tile, "games").Size(108, 72).At(Anchor::Left, 16, 4);
    AddLabel(tile, "Caption", "SEE IT IN THE STORE", font::Caption.Sized(28).Wrapped()).Fill(132, 10, 16, 18);

    auto& renderer = tile.Add<QVAdRenderer>();
    renderer.slotName = std::move(slotName);
    renderer.defaultLocationAndroid = PluginInterface::GetPackageName();
    // Refers to the icon added above, so that must exist first. The renderer gets it as the
    // picture it works with.
    renderer.picture = tile.Icon();
    return renderer;
}

} // namespace tobbin::content
