/*
 * Lays out the missions screen and the one for completed missions. Both take their frame from
 * AddPage and pass it to AddMissionPanel, which fills a scroll list with the rank card and one tab
 * for each mission slot; the missions screen then adds its award rows below. The layouts store
 * references in the screens' fields, and the texts, fills and sprites left blank here are reached
 * through those. The award rows are counted from the mission manager, which must therefore exist,
 * with its missions, before the screens are built.
 */
#include "content/layouts/missions/mission_layouts.h"

#include "content/layouts/kit/footer_tabs.h"
#include "engine/scene/scenes.h"
#include "game/progression/missions/mission.h"
#include "game/progression/missions/zt_mission_manager.h"
#include "game/screens/missions/menu_missions.h"
#include "game/screens/missions/menu_missions_complete.h"
#include "game/screens/missions/mission_tab_object.h"

namespace tobbin::content {
namespace {

// The order matters: AddBadges pairs these with level limits by index, and the award tiers pick
// theirs by index too.
constexpr std::array Medals{"medal_bronze", "medal_silver", "medal_gold", "medal_platinum", "medal_diamond"};

TemplatePtr BadgeTemplate(const char* icon) {
    // Captures the pointer, not the text. The names passed in are string constants, so it stays
    // valid however late the template is used.
    return MakeTemplate("Badge", [icon](Object& root) { AddIcon(ui::RectOf(root), icon, 84); });
}

void AddBadges(Object& owner) {
    // One limit for each entry of Medals. Since `level` carries on from medal to medal, the ranges
    // join without gaps: 1-5, 6-10, 11-20, 21-35 and 36-99.
    constexpr std::array LastLevelOfMedal{5, 10, 20, 35, 99};
    auto& badges = owner.Add<MissionBadges>();
    badges.MoreComingSoon = BadgeTemplate("crown");
    int level = 1;
    for (std::size_t medal = 0; medal < Medals.size(); ++medal) {
        MissionBadges::Badge& badge = badges.AllBadges.emplace_back();
        badge.BadgeIcon = BadgeTemplate(Medals[medal]);
        while (level <= LastLevelOfMedal[medal]) badge.LevelsShownAt.push_back(level++);
    }
}

Widget AddMultiplierStar(Widget card, std::string name) {
    // AddIcon names everything "Icon", so the star is renamed to tell the current one from the
    // next.
    const Widget star = AddIcon(card, "star", 72).Named(std::move(name));
    AddLabel(star, "Caption", "", font::Heading.Sized(21), 36).At(0, -3);
    return star;
}

void AddRankCard(MissionPanelMenu& screen, Widget list) {
    const Widget card = AddCard(list, "Rank", {608, 180});
    // The left side shows the current rank and the right side the next, mirrored at 244 from the
    // centre. The badge parents have no size: they only mark the spot where a badge is centred.
    // The level labels are added after them, so the numbers lie over the badges.
    screen.LeftBadgeParent = AddGroup(card, "LeftBadge", {}).At(-244, 34);
    screen.RightBadgeParent = AddGroup(card, "RightBadge", {}).At(244, 34);
    screen.CurrentLevel = AddLabel(card, "CurrentLevel", "", font::Caption, 60).At(-244, 24);
    screen.NextLevel = AddLabel(card, "NextLevel", "", font::Caption, 60).At(244, 24);
    AddLabel(card, "Title", "RANK", font::Heading.Left(), 160).At(-108, 54);
    screen.NextRankCoinAmount = AddPill(card, "Reward", "coin", "", 140).At(118, 54).Caption();

    const Widget bar = AddBar(card, "XPBar", {380, 38}, Tone::Gold).At(0, 4);
    screen.XPBarFill = bar.Level();
    screen.ProgressToNext = AddLabel(bar, "ProgressToNext", "", font::Tag.Sized(26), 200);

    const Widget current = AddMultiplierStar(card, "CurrentMultiplierStar").At(-244, -44);
    const Widget next = AddMultiplierStar(card, "NextMultiplierStar").At(244, -44);
    screen.CurrentMultiplierStarObject = current;
    screen.CurrentMultiplierStar = current.Caption();
    screen.NextMultiplierStarObject = next;
    screen.NextMultiplierStar = next.Caption();
    screen.CurrentMultiplier = AddLabel(card, "CurrentMultiplier", "", font::Note.Left(), 190).At(-108, -46);
    screen.NextMultiplier = AddLabel(card, "NextMultiplier", "", font::Note.Right(), 190).At(108, -46);
}

/// It returns the list, for more to be added below.
Widget AddMissionPanel(MissionPanelMenu& screen, const Page& page) {
    // The page's pills show the amounts; the screen only needs their captions.
    screen.CoinAmount = page.currencies.coins.Caption();
    screen.GemAmount = page.currencies.gems.Caption();
    screen.CurrencyThreeAmount = page.currencies.keys.Caption();

    // The screen keeps the view, which scrolls, but items go into the list inside it. Added to the
    // view, they would be neither stacked nor scrolled.
    const auto [view, list] = AddScrollList(page.body, "List", 10);
    screen.List = view;
    AddRankCard(screen, list);
    for (int slot = 0; slot < Mission::SlotCount; ++slot) {
        // Added just before the second tab, so it separates the top mission from the others. With
        // a single slot it does not appear.
        if (slot == 1) AddLabel(list, "SkipNote", "RUNS COUNT ONLY FOR THE TOP MISSION", font::Tag, 608);
        // Slot 0 is 'A', so slot 2 gives "MissionC" and "FinishMissionC".
        const std::string letter(1, static_cast<char>('A' + slot));
        screen.MissionTabs[slot] = AddMissionTab(list, "Mission" + letter);
        // The slot is captured by value because the loop goes on changing it. The screen is
        // captured by reference, which holds because OnClick binds for only as long as the screen
        // lives.
        AddMissionButton(*screen.MissionTabs[slot], "FinishMission" + letter, "skip", "SKIP")
            .OnClick(screen, [&screen, slot] { screen.FinishMissionOnClick(slot); });
    }
    return list;
}

ZTMissionLabel& AddAwardRow(Widget list, int position) {
    const Widget card = AddCard(list, fmt::format("Award{}", position), {608, 156});
    auto& row = card.Add<ZTMissionLabel>();
    // The row's place in the list is also its mission number, counted from 0.
    row.MissionNumber = position;
    row.MainTrophy = AddImage(card, "MainTrophy", nullptr, Vec2(88)).At(Anchor::TopLeft, 26, -14);
    // Four images of 27 and three gaps of 2 take 114 of the 120 units.
    const Widget tiers = AddRow(card, "Tiers", {120, 28}, 2).At(Anchor::BottomLeft, 10, 20);
    // Visits the four separate fields through pointers, so the images stand in the row from tier
    // one to tier four.
    for (Ref<ui::Image>* tier : {&row.TierOne, &row.TierTwo, &row.TierThree, &row.TierFour}) {
        *tier = AddImage(tiers, "Tier", nullptr, Vec2(27));
    }
    row.MissionName =
        AddLabel(card, "MissionName", "", font::Heading.Sized(31).Left(), 300).At(Anchor::TopLeft, 136, -12);
    // Resized from one line to 50 high so that it can wrap. It ends 102 below the card's top, and
    // the bar starts at 156 - 22 - 28 = 106.
    row.MissionText =
        AddLabel(card, "MissionText", "", font::Note.Left().Wrapped()).Size(300, 50).At(Anchor::TopLeft, 136, -52);
    const Widget bar = AddBar(card, "Progression", {296, 28}).At(Anchor::BottomLeft, 136, 22);
    row.Progression = bar.Level();
    row.MissionProgression = AddLabel(bar, "MissionProgression", "", font::Tag.Sized(20), 120);

    const Widget reward = AddPill(card, "Reward", "coin", "", 140).At(Anchor::TopRight, -16, -12);
    row.MissionReward = reward.Caption();
    row.RewardIcon = reward.Icon();
    // Begins at 608 - 12 - 150 = 446, just right of the bar, which ends at 136 + 296 = 432.
    row.CollectBtn = AddButton(card, "CollectBtn", "COLLECT", Tone::Green, {150, 80}).At(Anchor::BottomRight, -12, 14);
    row.Notif = AddBadge(card, "Notif").At(Anchor::TopLeft, 4, -4);
    return row;
}

void BuildMissionsScreen(Object& canvas) {
    auto& screen = AddScreen<MenuMissions>(canvas, "MenuMissions");
    screen.showBanner = true;
    AddBadges(screen.Self());
    const Page page = AddPage(screen, "MISSIONS", Tone::Blue);
    screen.PanelObject = page.body;
    // The page's pills are only counters until MakeButton makes them take a press.
    MakeButton(page.currencies.coins).OnClick(screen, &MenuMissions::CoinsOnClick);
    MakeButton(page.currencies.gems).OnClick(screen, &MenuMissions::GemsOnClick);

    const Widget list = AddMissionPanel(screen, page);
    AddLabel(list, "AwardsTitle", "AWARDS", font::Title.Sized(46), 608);
    // Read once, while building: the number of rows is fixed from then on, and no missions means
    // no rows.
    const auto awards = static_cast<int>(FindComponent<ZTMissionManager>()->Missions.size());
    for (int position = 0; position < awards; ++position) {
        screen.MissionLabels.emplace_back(AddAwardRow(list, position));
    }
    // Four tiers but five medals: the platinum one, at index 3, is skipped.
    screen.TierTrophies = {IconSprite(Medals[0]), IconSprite(Medals[1]), IconSprite(Medals[2]), IconSprite(Medals[4])};
    screen.LockedTier = IconSprite("star_empty", 32);
    screen.RewardIcons = {IconSprite("coin", 54), IconSprite("gem", 54), IconSprite("key", 54)};

    // Groups Back and the daily button, so that they can be shown or hidden together. It fills the
    // footer, so Back keeps its place at the left after the move.
    const Widget lower = AddGroup(page.footer, "LowerButtons");
    screen.LowerButtons = lower;
    page.back->SetParent(lower, false);
    screen.BackButton = page.back.Named("BackButton"); // Its press plays its own sound.
    // Back is 112 wide, so 118 leaves a gap of 6 beside it.
    WithClick(AddIconButton(lower, "DailyTask", "calendar", Tone::Purple, {88, 104}))
        .At(Anchor::Left, 118, 0)
        .OnClick(screen, &MenuMissions::DailyTaskButtonOnClick);
    screen.InBetweenLowerButtons = AddRunButton(page).OnClick(screen, &MenuMissions::RunFromMissions);
    screen.Characters = AddFooterTab(page, 0, "Characters", "character", "CREW");
    screen.Boards = AddFooterTab(page, 1, "Boards", "board", "BOARDS");
    const Widget awardsTab = AddFooterTab(page, 2, "Awards", "missions", "MISSIONS", true);
    screen.Awards = awardsTab;
    screen.Notification = AddBadge(awardsTab, "Notification");
}

void BuildMissionsCompleteScreen(Object& canvas) {
    auto& screen = AddScreen<MenuMissionsComplete>(canvas, "MenuMissionsComplete");
    const Page page = AddPage(screen, "MISSIONS", Tone::Blue);
    // The returned list is not needed, as this screen has no award rows.
    AddMissionPanel(screen, page);
    // This screen is left by its Continue button, which takes the middle of the same footer.
    page.back.Hidden();
    screen.PanelObject = page.body;
    screen.ContinueObject = page.footer;
    screen.ContinueButton = AddButton(page.footer, "ContinueButton", "CONTINUE", Tone::Green, {380, 104});
    // The screen gets these buttons as fields, where MenuMissions has its handlers bound during
    // the build.
    screen.Coins = WithClick(MakeButton(page.currencies.coins));
    screen.Gems = WithClick(MakeButton(page.currencies.gems));
}

} // namespace

MissionTabObject& AddMissionTab(Widget parent, std::string name) {
    // The holder keeps the tab's place in the list and carries the component. The card inside it
    // is a separate object, so it can be moved or hidden without the rows below closing up.
    const Widget holder = AddGroup(parent, std::move(name), {608, 132});
    const Widget card = AddCard(holder, "Card", {608, 132});
    auto& tab = holder.Add<MissionTabObject>();
    tab.ParentObject = card;
    tab.IconSlot = AddIcon(card, "missions", 70).At(Anchor::TopLeft, 30, -12);
    // Remembers the sprite the slot starts with, so it has to follow the line that fills IconSlot.
    tab.Icon = tab.IconSlot->sprite;
    const Widget stars = AddRow(card, "Stars", {116, 30}, 0).At(Anchor::BottomLeft, 8, 18);
    // Added from left to right, so the index in Stars is the place in the row. Four of 28 fill 112
    // of its 116 units.
    for (int star = 0; star < 4; ++star) tab.Stars.push_back(AddIcon(stars, "star", 28));
    tab.Description =
        AddLabel(card, "Description", "", font::Body.Sized(26).Left()).Size(340, 62).At(Anchor::TopLeft, 130, -12);
    const Widget bar = AddBar(card, "Bar", {336, 30}).At(Anchor::BottomLeft, 130, 22);
    tab.ProgressFill = bar.Level();
    tab.Progress = AddLabel(bar, "Progress", "", font::Tag.Sized(21), 300);
    return tab;
}

Widget AddMissionButton(const MissionTabObject& tab, std::string name, std::string_view icon, std::string caption,
                        bool isReward) {
    const Tone tone = isReward ? Tone::Green : Tone::Purple;
    // Goes on the tab's card, so it moves and hides with it; the tab must come from AddMissionTab,
    // which sets ParentObject. Its left edge is at 608 - 16 - 112 = 480, clear of the description,
    // which ends at 470.
    return AddNavButton(*tab.ParentObject, std::move(name), icon, std::move(caption), tone, {112, 96})
        .At(Anchor::Right, -16, 3);
}

void BuildMissionScreens(Object& canvas) {
    // The completed screen is built second, so it is drawn over the other.
    BuildMissionsScreen(canvas);
    BuildMissionsCompleteScreen(canvas);
}

} // namespace tobbin::content
