/*
 * Builds the daily word screen and shares its parts between two owners: the MenuDailyTask it adds
 * to the canvas, and a DailyTaskManager that must exist beforehand. Letters and day tiles are only
 * prepared as templates, so the word rows start empty and the calendars hold just the large last
 * day. Word row and calendar are each built twice, for the page and for the popup, by helpers that
 * fill the references passed to them.
 */
#include "content/layouts/daily/daily_layout.h"

#include "content/cast/roster.h"
#include "content/layouts/kit/footer_tabs.h"
#include "content/layouts/missions/mission_layouts.h"
#include "engine/scene/scenes.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/screens/daily/menu_daily_task.h"
#include "game/screens/missions/mission_tab_object.h"

namespace tobbin::content {
namespace {

// Six letters with gaps of 8 take 6 * 82 + 5 * 8 = 532 of the 540 units in a word row; a seventh
// would not fit.
constexpr Vec2 TileSize{96, 136}, LetterSize{82, 92};
constexpr float TileGap = 9;

// Two faces of one size lie on each other, the gold one added last and so covering the muted one.
// Both letters start blank.
void BuildLetter(Object& root) {
    const Widget letter = ui::RectOf(root).SetSize(LetterSize);
    AddLabel(AddWell(letter, "Back", LetterSize), "Letter", "", font::Heading.Sized(58).Colored(paint::Muted), 76);
    const Widget front = AddShape(letter, "Front", ButtonSprite(Tone::Gold), LetterSize);
    AddLabel(front, "Letter", "", font::Title, 76).At(0, 4);
}

// What small and large tiles share. The width also sets the background and the number label, which
// gets 96 - 22 = 74 on a small tile and 150 - 22 = 128 on the large one.
RewardDay& AddTile(Widget tile, float width) {
    tile.Rect().SetSize({width, TileSize.y});
    auto& day = tile.Add<RewardDay>();
    day.dayComplete = ButtonSprite(Tone::Gold);
    day.dayIncomplete = ButtonSprite(Tone::Blue);
    day.background = AddShape(tile, "Background", ButtonSprite(Tone::Purple), {width, TileSize.y});
    day.DayNumber = AddLabel(tile, "DayNumber", "", font::Tag.Sized(20), width - 22).At(Anchor::Top, 0, -8);
    day.GO_CompleteTick = AddIcon(tile, "check", 64).At(0, -8);
    return day;
}

void BuildDayTile(Object& root) {
    RewardDay& day = AddTile(root, TileSize.x);
    const Widget icon = AddIcon(root, "coin", 54).At(0, 2);
    const Widget amount = AddLabel(root, "Amount", "", font::Tag.Sized(25), 82).At(Anchor::Bottom, 0, 12);
    day.GO_Icon = icon;
    day.Icon = icon;
    day.GO_Amount = amount;
    day.Amount = amount;
    // The coin sprite is read back from the icon, so Icon has to be set first.
    day.Coins = day.Icon->sprite;
    day.Gems = IconSprite("gem", 54);
    day.Keys = IconSprite("key", 54);
    day.Character = IconSprite("character", 54);
}

/// The row of days, holding only the last. The word hunt adds the others.
Widget AddCalendar(Widget card, Ref<RewardDay>& bigDay) {
    const ScrollList strip = AddScrollStrip(card, "Calendar", TileGap);
    strip.view.AcrossTop(0, TileSize.y + 4, 14);
    // AddTile widens the group from 96 to 150. The reference has to be filled here before the next
    // two lines use it.
    bigDay = AddTile(AddGroup(strip.content, "BigDay", TileSize).Hidden(), 150);
    bigDay->isLargeDay = true;
    bigDay->GO_BigDayTextHolder = AddImage(*bigDay, "Prize", CharacterFace(CharacterId::Dorid), Vec2(90)).At(0, -10);
    return strip.content;
}

void AddWord(Widget parent, Ref<Object>& letters, Ref<ui::Text>& completed) {
    letters = AddRow(parent, "Word", {540, LetterSize.y}, 8);
    completed = AddLabel(parent, "CompletedText", "NEW TASK TOMORROW!", font::Heading.Sized(42), 520);
}

void AddWordCard(MenuDailyTask& screen, Widget list) {
    const Widget card = AddCard(list, "WordCard", {608, 190});
    // The hint ends at 26 + 380 = 406 and the time pill starts at 608 - 20 - 180 = 408, so neither
    // can grow without touching the other.
    screen.WordHint = AddLabel(card, "Hint", "", font::Note.Left(), 380).At(Anchor::TopLeft, 26, -22);
    screen.TimeRemainingLabel = AddPill(card, "Time", "clock", "", 180).At(Anchor::TopRight, -20, -14).Caption();
    AddWord(AddGroup(card, "Letters", {560, 100}).At(0, -24), screen.WoDHolder, screen.CompletedText);
}

// Split between two owners: the card and the hint go to the screen, the day row, the large day and
// the claim button to the word hunt.
void AddCalendarCard(MenuDailyTask& screen, DailyTaskManager& wordHunt, Widget list) {
    const Widget card = AddCard(list, "CalendarCard", {608, 262});
    screen.AchievementsObject = card;
    wordHunt.PageDayParent = AddCalendar(AddGroup(card, "Days").Fill(0, 14, 0, 0), wordHunt.BigDayReward);
    screen.ClaimHint =
        AddLabel(card, "Hint", "", font::Note.Left().Wrapped()).Size(320, 70).At(Anchor::BottomLeft, 26, 24);
    wordHunt.ClaimTodaysRewardsMainPage =
        AddButton(card, "ClaimTodaysRewardsMainPage", "CLAIM", Tone::Green, {220, 84}).At(Anchor::BottomRight, -20, 18);
}

void AddStreak(MenuDailyTask& screen, Widget list) {
    const Widget row = AddRow(list, "Streak", {608, 48}, 6);
    AddLabel(row, "Title", "STREAK", font::Tag.Sized(26), 104);
    const Widget today = AddShape(row, "Today", ButtonSprite(Tone::Gold), {92, 52});
    screen.StreakDayTitle = AddLabel(today, "Title", "", font::Tag.Sized(21), 78).At(0, 3);
    // DayTiles needs one element more than DayTitles, since its last one takes the flag after the
    // loop; with equal sizes the flag would replace the last day. Four titles would give 104 + 92
    // + 4 * 82 + 40 and six gaps of 6, which is 600 of the row's 608.
    for (std::size_t i = 0; i < screen.DayTitles.size(); ++i) {
        const Widget tile = AddWell(row, "Day", {82, 42}, paint::Glass);
        screen.DayTiles[i] = tile;
        screen.DayTitles[i] = AddLabel(tile, "Title", "", font::Counter.Sized(20), 72);
    }
    screen.DayTiles.back() = AddIcon(row, "flag", 40);
}

void AddMission(MenuDailyTask& screen, Widget list) {
    MissionTabObject& tab = AddMissionTab(list, "MissionTab");
    screen.MissionTab = tab;
    // Missions are settled and skipped on their own screen.
    screen.CompleteTaskBttn = AddMissionButton(tab, "CompleteTaskBttn", "star", "COLLECT", true)
                                  .OnClick(screen, &MenuDailyTask::MissionsButtonOnClick);
    screen.SkipMissionBtn = AddMissionButton(tab, "SkipMissionBtn", "missions", "MISSIONS")
                                .OnClick(screen, &MenuDailyTask::MissionsButtonOnClick);
    screen.ClaimedText = AddIcon(*tab.ParentObject, "check", 72).At(Anchor::Right, -36, 0).Hidden();
}

void AddResumePopup(MenuDailyTask& screen, Widget panel) {
    const Popup popup = AddPopup(panel, "ResumePopup", "STREAK", {540, 340});
    screen.ResumePopup = popup.panel;
    AddLabel(popup.card, "Question", "You missed a day! Keep your streak going?", font::Body).Size(460, 110).At(0, 40);
    AddButton(popup.card, "DontResumeButton", "START OVER", Tone::Red, {230, 88})
        .At(Anchor::BottomLeft, 28, 30)
        .OnClick(screen, &MenuDailyTask::DontResumeStreak);
    // The caption is made from the constant, so it follows when ResumeStreakGems changes. Two
    // buttons of 230 with margins of 28 leave 540 - 516 = 24 between them.
    screen.ResumeButton = AddPriceButton(popup.card, "ResumeButton", "gem",
                                         std::to_string(MenuDailyTask::ResumeStreakGems), Tone::Green, {230, 88})
                              .At(Anchor::BottomRight, -28, 30)
                              .OnClick(screen, &MenuDailyTask::ResumeStreak);
}

// Hangs from the screen and not from the page panel, unlike the resume popup, so it does not
// depend on that panel being shown.
void AddCalendarPopup(MenuDailyTask& screen, DailyTaskManager& wordHunt) {
    const Popup popup = AddPopup(screen, "CalendarPopup", "DAILY WORD", {590, 520});
    wordHunt.CalendarPopup = popup.panel;
    AddWord(AddGroup(popup.card, "Letters", {560, 100}).At(Anchor::Top, 0, -62), screen.PopupWoDHolder,
            screen.PopupCompletedText);
    wordHunt.PopupDayParent = AddCalendar(AddGroup(popup.card, "Days").Fill(0, 176, 0, 0), wordHunt.BigDayRewardPopup);
    screen.PopupTimeRemainingLabel = AddLabel(popup.card, "Time", "", font::Heading).At(Anchor::Bottom, 0, 136);
    AddButton(popup.card, "GoToWordHunt", "GO!")
        .At(Anchor::Bottom, 0, 30)
        .OnClick(wordHunt, &DailyTaskManager::GoToWordHunt);
    // The panel is captured by value, because popup is a local that is gone by the time of a
    // click.
    AddCloseButton(popup.card).OnClick(wordHunt, [panel = popup.panel] { panel.Hidden(); });
}

} // namespace

void BuildDailyScreen(Object& canvas) {
    // The manager has to exist before this call, as the result is used at once.
    DailyTaskManager& wordHunt = *FindComponent<DailyTaskManager>();
    wordHunt.DayTemplate = MakeTemplate("Day", BuildDayTile);

    auto& screen = AddScreen<MenuDailyTask>(canvas, "MenuDailyTask");
    screen.showBanner = true;
    screen.LetterTemplate = MakeTemplate("Letter", BuildLetter);
    // The hub's countdown, found by the name that AddRightColumn in the hub layout gives it. If
    // this canvas has no such label, the field stays unset.
    if (const Ref<Object> label = canvas.FindDescendant("HomeTimeRemainingLabel")) {
        screen.HomeTimeRemainingLabel = label->GetInChildren<ui::Text>(true);
    }

    const Page page = AddPage(screen, "DAILY WORD", Tone::Orange);
    screen.PanelObject = page.body;
    const Widget list = AddScrollList(page.body, "List").content;
    // These calls set the order of the cards in the list. The popups are added after the page, so
    // that they draw over it.
    AddWordCard(screen, list);
    AddCalendarCard(screen, wordHunt, list);
    AddStreak(screen, list);
    AddMission(screen, list);

    screen.BackButton = page.back.Named("BackButton");
    screen.BackButtonObject = page.back;
    screen.chestsMenu = AddFooterTab(page, 0, "chestsMenu", "chest", "CHESTS");
    screen.WordHuntButton = AddFooterTab(page, 1, "WordHuntButton", "calendar", "DAILY", true);
    screen.StatsMenuButton = AddFooterTab(page, 2, "StatsMenuButton", "stats", "STATS");
    AddResumePopup(screen, page.panel);
    AddCalendarPopup(screen, wordHunt);
}

} // namespace tobbin::content
