/*
 * Lays out the death screen: currencies at the top, three tabbed pages in the middle and three
 * rows of buttons at the bottom, with tutorial masks aimed at some of those buttons.
 * BuildDeathScreen creates the MenuDeath and passes it by reference through the helpers, which
 * store widgets in its fields and connect clicks to its methods. The shared width and the summed
 * height of the button rows keep pages and buttons aligned. The masks come last because they
 * dereference button fields that AddButtons sets.
 */
#include "content/layouts/run/run_layouts.h"

#include "content/layouts/kit/widgets.h"
#include "content/layouts/online/online_layouts.h"
#include "content/layouts/run/run_widgets.h"
#include "engine/animation/animator.h"
#include "game/online/feeds/qv_ad_renderer.h"
#include "game/online/leaderboards/weekly_page.h"
#include "game/online/store_page.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_death.h"

namespace tobbin::content {
namespace {

// Pages, tab row and button rows all use this width, so their side edges line up. Several rows
// below add up to it exactly and must be recalculated if it changes.
constexpr float Width = 608;

// From the bottom up: the main buttons, the ways to other screens, and the offers.
constexpr float MainRowHeight = 108, WaysHeight = 98, OffersHeight = 84, Gap = 10;
// 108 + 98 + 84 + 2 * 10 = 310. Both the button block and the lower edge of the pages are derived
// from this, so a new row must be counted here.
constexpr float ButtonsHeight = MainRowHeight + WaysHeight + OffersHeight + 2 * Gap;

void AddSummary(Widget page, MenuDeath& death) {
    // The group is 50 higher than the card, which stands at its bottom, so the spare room is above
    // the card.
    const Widget fitted = AddFittedGroup(page, "Summary", {Width, 480});
    const Widget card = AddCard(fitted, "Card", {Width, 430}).At(Anchor::Bottom).PopIn();
    AddRibbon(card, "GREAT RUN!", Tone::Blue);
    // Ribbon and stars share this parent, so the one field reaches all three together.
    const Widget newBest = AddGroup(card, "NewBest");
    death.NewBest = newBest;
    const Widget ribbon = AddRibbon(newBest, "NEW BEST!", Tone::Purple);
    AddIcon(ribbon, "star", 84).At(Anchor::Left, -40, 6).Turned(15).Pulse(1.2f);
    AddIcon(ribbon, "star", 84).At(Anchor::Right, 40, 6).Turned(-15).Pulse(1.2f);

    constexpr float StageHeight = 342;
    const Widget stage =
        AddWell(card, "CharacterSelectBtn2", {200, StageHeight}, ToneColor(Tone::Blue)).At(Anchor::BottomLeft, 22, 30);
    death.CharacterSelectBtn2 = MakeButton(stage).OnClick(death, &MenuDeath::CharactersButton_OnClick);
    // A white tint leaves colours unchanged, so the stage looks the same when its button is
    // disabled.
    death.CharacterSelectBtn2->disabledTint = Color::White;
    AddRays(stage, 230, Color::White).At(0, 20);
    AddShape(stage, "Shadow", DiscSprite(), {140, 36}, paint::Ink.WithAlpha(0.25f)).At(0, -134);
    death.CharacterBikeHolder = AddModelStand(stage, "CharacterBikeHolder", 180).At(0, -134);

    // The score over two rows, as high as the stage beside them.
    constexpr float ColumnWidth = 352, RowHeight = 80, RowGap = 18;
    // The two stat rows and the two gaps take 2 * 80 + 2 * 18 = 196 of the 342 height, which
    // leaves 146 for the score. Across the card, 22 + 200 + 352 + 22 leaves 12 between stage and
    // column.
    const Widget column =
        AddColumn(card, "Figures", {ColumnWidth, StageHeight}, RowGap).At(Anchor::BottomRight, -22, 30);
    death.ScoreValue = AddLabel(column, "ScoreValue", "0", font::Hero.Sized(108), ColumnWidth);
    // Size comes before Caption, since Caption returns the text and a later Size would resize that
    // instead of the row.
    death.CoinsValue = AddStatRow(column, "Coins", "coin", "Coins", ColumnWidth).Size(ColumnWidth, RowHeight).Caption();
    death.BestValue = AddStatRow(column, "Best", "crown", "Best", ColumnWidth).Size(ColumnWidth, RowHeight).Caption();
}

/// Street enemies knocked over on the way to the next chest.
void AddEnemyBar(Widget page, MenuDeath& death) {
    // A sibling of the fitted summary group, so it isn't scaled with the card. It starts hidden
    // and reaches 8 below the page's lower edge.
    const Widget bar = AddBar(page, "Enemies", {Width - 80, 40}, Tone::Red).At(Anchor::Bottom, 0, -8).Hidden();
    death.EnemiesFill = bar.Level();
    death.minEnemies = AddLabel(bar, "minEnemies", "", font::Tag.Left(), 120).At(Anchor::Left, 16, 0);
    death.enemiesHit = AddLabel(bar, "enemiesHit", "", font::Tag, 200);
    // The name must stay the same as the target in the clip below, which finds the icon by it.
    AddIcon(bar, "chest", 64).Named("Prize").At(Anchor::Right, 24, 4);

    // It sits on the bar because the clip's target is looked up beneath its own object. The clip
    // swells the chest from 1 to 1.7 in 0.2 seconds and settles it back to 1 at 0.8, without
    // looping.
    auto& animator = bar.Add<Animator>();
    animator.AddState({"New State"});
    animator.AddClip(
        MakeClip({"EnemiesReward", 0.8f, false, {{"Prize", Channel::Scale, {{0, 1}, {0.2f, 1.7f}, {0.8f, 1}}}}}));
    death.EnemyTaskCompleteAnimator = animator;
}

/// A row of tabs over sheets of which one shows. Each sheet carries a lit copy of its own tab.
struct TabbedSheets {
    // Adds an unlit tab and its sheet, and returns the sheet for the caller to fill. The lit copy
    // is a child of the sheet, raised by the tab height plus one gap so that it lands on the unlit
    // tab. Showing a sheet thus lights its tab, and hiding it puts the light out, with no separate
    // state to keep in step. The first sheet stays visible and later ones start hidden.
    Widget Add(const std::string& name, const std::string& caption, void (MenuDeath::*open)()) {
        // Has to be read before nextX moves on below.
        const bool isFirst = nextX == 0;
        AddTab(tabs, name + "Tab", caption, false, tabSize).At(Anchor::Left, nextX, 0).OnClick(death, open);
        const Widget sheet = AddGroup(sheets, name);
        AddTab(sheet, "OpenTab", caption, true, tabSize).At(Anchor::TopLeft, nextX, tabSize.y + Gap).Untouchable();
        nextX += tabSize.x + Gap;
        return isFirst ? sheet : sheet.Hidden();
    }

    // Callers fill these fields with braces in this order, so moving one changes what the others
    // receive. nextX is left to its default.
    MenuDeath& death;
    Widget tabs;
    Widget sheets; ///< Lies one gap under the tabs, flush with their left edge.
    Vec2 tabSize;
    // Left edge of the next tab; zero also marks that none has been added. With tabs 166 wide the
    // values run 0, 176, 352.
    float nextX = 0;
};

void AddOwnRecords(Widget sheet, MenuDeath& death, float width) {
    const Widget column = AddColumn(sheet, "Records", {width, 220});
    death.RecordScore = AddStatRow(column, "Score", "crown", "Best score", width).Caption();
    death.RecordDistance = AddStatRow(column, "Distance", "flag", "Most metres", width).Caption();
    death.RecordCoins = AddStatRow(column, "Coins", "coin", "Most coins", width).Caption();
}

void AddFriends(Widget sheet, MenuDeath& death) {
    const Widget column = AddColumn(AddFittedGroup(sheet, "Fitted", {520, 300}), "Empty", {520, 300}, 6);
    AddIcon(column, "friends", 110);
    AddLabel(column, "Note", "None of your friends has set a score yet.", font::Body.Colored(paint::Muted))
        .Size(380, 76);
    // Without the store the column ends after the note, and houseAd keeps the value it had. With
    // it, 110 + 76 + 100 and two gaps of 6 make 298, just inside the 300 height.
    if (!StorePage::IsAvailable()) return;
    const Widget tile = AddGroup(column, "HouseAd", {380, 100});
    death.houseAd = {tile, AddHouseAdTile(tile)};
}

void AddRecordsPage(Widget page, MenuDeath& death) {
    // InnerWidth is 608 - 38 = 570. Three tabs and two gaps fill it, so a tab is (570 - 20) / 3,
    // about 183 wide.
    constexpr float Inset = 19, InnerWidth = Width - 2 * Inset;
    constexpr Vec2 TabSize{(InnerWidth - 2 * Gap) / 3, 80};
    const Widget card = AddCard(AddFittedGroup(page, "Fitted", {Width, 384}), "Card", {}).Fill();
    // A second set of tabs nested in the records page. The sheets start at 19 + 80 + 10 = 109 from
    // the card's top, which is the one gap under the tabs that TabbedSheets relies on.
    TabbedSheets tabs{death, AddGroup(card, "Tabs").AcrossTop(Inset, TabSize.y, Inset),
                      AddGroup(card, "Sheets").Fill(Inset, Inset + TabSize.y + Gap, Inset, Inset), TabSize};
    const Widget own = tabs.Add("LocalLeaderboards", "MY BEST", &MenuDeath::LocalLeaderboardsTabOnClick);
    const Widget friends = tabs.Add("Leaderboards", "FRIENDS", &MenuDeath::LeaderboardsTabOnClick);
    const Widget mission = tabs.Add("Missions", "MISSION", &MenuDeath::MissionTabOnClick);
    // Despite the field names, these hold the sheets. The tab buttons themselves aren't stored.
    death.LocalLeaderboardsTab = own;
    death.LeaderboardsTab = friends;
    death.MissionsTab = mission;

    AddOwnRecords(own, death, InnerWidth);
    AddFriends(friends, death);
    death.CurrentMission = AddMissionWell(mission, InnerWidth);
}

void AddPages(Widget safeArea, MenuDeath& death) {
    // Three tabs, their gaps and the settings button fill the row exactly: 3 * 166 + 3 * 10 + 80 =
    // 608.
    constexpr Vec2 TabSize{166, 80};
    const Widget tabs = AddGroup(safeArea, "Tabs", {Width, TabSize.y}).At(Anchor::Top, 0, -76);
    death.Settings = AddIconButton(tabs, "Settings", "settings", Tone::Blue, Vec2(80))
                         .At(Anchor::Right)
                         .OnClick(death, &MenuDeath::SettingsButtonOnClick);

    const Widget pages = AddGroup(safeArea, "Pages");
    // Stretches with the screen's height at a fixed width. The tabs end at 76 + 80 = 156 from the
    // top, so 166 leaves one gap. The buttons end at 14 + 310 = 324 from the bottom, so 334 leaves
    // one gap there too.
    pages.Rect()
        .SetAnchors(Anchor::Bottom, Anchor::Top)
        .SetOffsets({-Width / 2, ButtonsHeight + 2 * Gap + 4}, {Width / 2, -166});
    death.MainPanelParent = pages;

    // The pages group itself serves as the parent of the sheets, so all three are direct children
    // of MainPanelParent.
    TabbedSheets sheets{death, tabs, pages, TabSize};
    const Widget summary = sheets.Add("Main", "SUMMARY", &MenuDeath::MainBtnOnClick);
    const Widget topRun = sheets.Add("TopRun", "TOP RUN", &MenuDeath::TopRunBtnOnClick);
    const Widget records = sheets.Add("Highscores", "RECORDS", &MenuDeath::HighscoresBtnOnClick);
    death.MainPanel = summary;
    death.TopRunPanel = topRun;
    death.HighscoresPanel = records;

    AddSummary(summary, death);
    AddEnemyBar(summary, death);
    death.Weekly = AddWeeklyPage(AddGroup(AddCard(topRun, "Card", {}).Fill(), "Board").Fill(14, 12, 14, 20));
    AddRecordsPage(records, death);
}

void AddOffers(Widget buttons, MenuDeath& death) {
    constexpr Vec2 OfferSize{(Width - Gap) / 2, OffersHeight};
    const Widget coins = AddRow(buttons, "CoinsPanel", {Width, OffersHeight}, Gap).At(Anchor::Top);
    death.CoinsPanel = coins;
    const Widget free = AddPriceButton(coins, "Free500Coins", "video", "+500 COINS", Tone::Purple, OfferSize);
    // One widget goes into two fields, so hiding it through either affects both.
    death.Free500Coins = free;
    death.DeathCoinsPanel = free;
    death.DoubleCoinButton = AddPriceButton(coins, "DoubleCoinButton", "video", "COINS x2", Tone::Purple, OfferSize)
                                 .OnClick(death, &MenuDeath::DoubleCoinOnClick);

    // Takes the same place and size as the coins row, so the two are alternatives. This one starts
    // hidden.
    const Widget house =
        MakeButton(AddCard(buttons, "HouseBuildingBannerBttn", {Width, OffersHeight})).At(Anchor::Top).Hidden();
    death.HousePanel = house;
    death.HouseBuildingBannerBttn = house;
    AddIcon(house, "house", 64).At(Anchor::Left, 16, 4);
    AddLabel(house, "Note", "Your house can grow!", font::Body.Left(), 320).At(Anchor::Left, 92, 4);
    death.BuildButton = AddButton(house, "BuildButton", "BUILD", Tone::Orange, {180, OffersHeight}).At(Anchor::Right);
}

void AddButtons(Widget buttons, MenuDeath& death) {
    // Six buttons of 98 with five gaps of 4 make exactly 608, so a seventh needs narrower ones.
    const Widget ways = AddRow(buttons, "Ways", {Width, WaysHeight}, 4).At(Anchor::Bottom, 0, MainRowHeight + Gap);
    death.WaysPanel = ways;
    const auto addWay = [&](std::string name, std::string_view icon, std::string caption) {
        return AddNavButton(ways, std::move(name), icon, std::move(caption), Tone::Blue, {98, WaysHeight});
    };
    death.CharacterSelectBtn = addWay("CharacterSelectBtn", "character", "CREW");
    death.HouseBuildingBtn = addWay("HouseBuildingBtn", "hammer", "BUILD");
    death.ChestsButton = addWay("ChestsButton", "chest", "CHESTS");
    death.boostBttn = addWay("boostBttn", "head_start", "BOOSTS");
    // The manager and its main menu are looked up on the press, so they needn't exist while this
    // screen is being built.
    death.BuyBoards = addWay("BuyBoards", "board", "BOARDS").OnClick(death, [] {
        NMenuManager::Manager->GetMainMenu2()->ShowHoverboardsPopup();
    });
    death.SpinButton = addWay("SpinButton", "wheel", "SPIN").OnClick(death, &MenuDeath::ShowDailSpin);

    constexpr Vec2 SideSize{132, MainRowHeight};
    const Widget main = AddRow(buttons, "Main", {Width, MainRowHeight}, Gap).At(Anchor::Bottom);
    death.HomeButton = AddNavButton(main, "HomeButton", "home", "HOME", Tone::Blue, SideSize);
    // Play takes what the two side buttons and their gaps leave: 608 - 2 * (132 + 10) = 324.
    const Widget play =
        AddButton(main, "PlayButton", "PLAY", Tone::Green, {Width - 2 * (SideSize.x + Gap), MainRowHeight});
    play.Caption().Get<ui::Text>()->style.size = 58;
    death.PlayButton = play;
    death.ShopButton = AddNavButton(main, "ShopButton", "shop", "SHOP", Tone::Blue, SideSize)
                           .OnClick(death, &MenuDeath::ShopButtonOnClick);
}

/// They leave the score undimmed. Their hints lie over the offers, which are not open yet.
void AddTutorialMasks(Widget panel, Widget buttons, MenuDeath& death) {
    const auto addMask = [&](std::string name, const Component& target) {
        return AddSpotlight(panel, std::move(name), target, "", Color::Clear);
    };
    const auto addHint = [&](Widget parent, std::string_view icon, std::string text) {
        const Widget hint = AddCard(parent, "Hint", {Width, OffersHeight}).At(Anchor::Top);
        AddIcon(hint, icon, 64).At(Anchor::Left, 18, 4);
        AddLabel(hint, "Caption", std::move(text), font::Body.Sized(31)).Fill(92, 4, 20, 12);
        return hint;
    };
    const Widget playMask = addMask("PlayMask", *death.PlayButton);
    // This group repeats the size and offset of the button block inside the mask's own safe area.
    // The hint then lies on the offers row, yet appears and disappears with the mask.
    addHint(AddGroup(AddSafeArea(playMask), "Hints", {Width, ButtonsHeight}).At(Anchor::Bottom, 0, Gap + 4), "coin",
            "Run again, and grab more coins!");
    death.PlayMask = playMask;
    death.HomeOnlyMask = addMask("HomeOnlyMask", *death.HomeButton);

    // The hint lies right above the chests button, so this finger points from below.
    const Widget chestsMask = addMask("DeathScreenChestMask", *death.ChestsButton);
    chestsMask.Part("Finger").Hidden();
    AddFinger(chestsMask.Part("Hole"), "FingerBelow").At(Anchor::Bottom, 0, 16);
    death.DeathScreenChestMask = chestsMask;

    // These two hints hang on the button block instead of a mask, so they are hidden on their own.
    // Both are renamed, as addHint calls every card "Hint".
    death.DeathMask = addHint(buttons, "house", "Head home and build your house!").Named("DeathMask").Hidden();
    death.ChestMask = addHint(buttons, "chest", "Go and see your chests!").Named("ChestMask").Hidden();
}

} // namespace

MenuDeath& BuildDeathScreen(Object& canvas) {
    auto& death = AddScreen<MenuDeath>(canvas, "Death");
    death.showBanner = true;
    const Widget panel = AddPanel(death);
    AddBackdrop(panel);
    const Widget safeArea = AddSafeArea(panel);
    const CurrencyBar currencies = AddCurrencyBar(safeArea);
    // The click goes on the whole pill, while the field receives just its caption.
    death.Coins = MakeButton(currencies.coins).OnClick(death, &MenuDeath::CoinsOnClick).Caption();
    death.Gems = MakeButton(currencies.gems).OnClick(death, &MenuDeath::GemsOnClick).Caption();
    for (const Widget pill : {currencies.coins, currencies.gems})
        AddIcon(pill, "plus", 28).At(Anchor::BottomLeft, 26, -8);
    AddPages(safeArea, death);

    const Widget buttons = AddGroup(safeArea, "Buttons", {Width, ButtonsHeight}).At(Anchor::Bottom, 0, Gap + 4);
    death.ButtonPanel = buttons;
    AddOffers(buttons, death);
    AddButtons(buttons, death);
    // Must follow AddButtons: the masks dereference PlayButton, HomeButton and ChestsButton, which
    // are null or stale until then.
    AddTutorialMasks(panel, buttons, death);
    return death;
}

} // namespace tobbin::content
