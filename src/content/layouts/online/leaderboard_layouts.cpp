/*
 * Builds the leaderboard screen, where two tabs share one card: the weekly leagues, and a notice
 * in place of friends' scores. The Looks table holds the leagues together, as a place in it is the
 * rank for the medals and colours of a player's row and for the league columns alike.
 * AddWeeklyPage makes only the empty leagues and a template for rows, and WeeklyPage holds both.
 */
#include "content/layouts/online/online_layouts.h"
#include "content/layouts/online/online_parts.h"

#include "game/online/leaderboards/menu_leaderboard.h"
#include "game/online/leaderboards/weekly_page.h"

namespace tobbin::content {
namespace {

// The name is both the heading the player sees and the name of the league's column in the scene.
struct LeagueLook {
    const char* name;
    const char* medal;
    Tone tone;
};

/// In the order of PlayerRank.
constexpr std::array<LeagueLook, PlayerEntry::RankCount> Looks{{
    {"Diamond", "medal_diamond", Tone::Blue},
    {"Platinum", "medal_platinum", Tone::Teal},
    {"Gold", "medal_gold", Tone::Gold},
    {"Silver", "medal_silver", Tone::Grey},
    {"Bronze", "medal_bronze", Tone::Orange},
    {"Unranked", "flag", Tone::Purple},
}};

// Shared by the rows, the league headers and the countdown, so that they all line up at one width.
constexpr Vec2 RowSize{500, 64};

void BuildEntry(Object& root) {
    const Widget row = ui::RectOf(root).SetSize(RowSize);
    auto& entry = row.Add<PlayerEntry>();
    entry.EntryBG = AddWell(row, "EntryBG", RowSize).Fill();
    entry.PlayerMedal = AddIcon(row, "medal_gold", 48).At(Anchor::Left, 10, 0);
    const Widget frame = AddWell(row, "ProfilePictureBG", Vec2(50), paint::Cream).At(Anchor::Left, 66, 0);
    entry.ProfilePictureBG = frame;
    entry.ProfilePicture = AddIcon(frame, "character", 44);
    // The picture ends at 66 + 50 = 116, so the name starts 12 after it. The 170 kept free at the
    // right covers the score's 146, its margin of 16 and a gap of 8.
    entry.PlayerName = AddLabel(row, "PlayerName", "", font::Heading.Sized(28).Left()).Fill(128, 6, 170, 6);
    entry.PlayerScore =
        AddLabel(row, "PlayerScore", "", font::Heading.Sized(28).Right(), 146).At(Anchor::Right, -16, 0);

    // Fills the medal and colours for each rank, so one template serves every league. Each league
    // gets a stronger and a fainter shade of its tone over cream: 0.32 keeps 68 parts in 100 of
    // the cream, and 0.18 keeps 82.
    for (std::size_t rank = 0; rank < Looks.size(); ++rank) {
        entry.Medals[rank] = IconSprite(Looks[rank].medal, 48);
        entry.Colour1[rank] = Lerp(paint::Cream, ToneColor(Looks[rank].tone), 0.32f);
        entry.Colour2[rank] = Lerp(paint::Cream, ToneColor(Looks[rank].tone), 0.18f);
    }
    entry.DefaultBGColour1 = paint::Stone;
    entry.DefaultBGColour2 = paint::Sand;
    entry.PlayerColour = ToneShade(Tone::Green);
    entry.PlayerTextColour = Color::White;
}

WeeklyPage::League AddLeague(Widget list, const LeagueLook& look, bool showsBest) {
    const Widget column = AddColumn(list, look.name, RowSize, 4);
    // Lets the column grow with the rows put into it. Without this it would stay at the height of
    // the one row it is created with.
    column.Get<ui::StackLayout>()->fitsContent = true;
    column.Get<ui::StackLayout>()->stretchesAcross = true;

    // Only the parent is set here. With showsBest false, best keeps its default value, so code
    // that uses it must allow for that.
    WeeklyPage::League league{.parent = column};
    const Widget header = AddWell(column, "Header", {RowSize.x, 58}, ToneShade(look.tone));
    AddIcon(header, look.medal, 52).At(Anchor::Left, 8, 0);
    AddLabel(header, "Name", look.name, font::Caption.Left(), 190).At(Anchor::Left, 68, 0);
    if (showsBest) league.best = AddLabel(header, "Best", "", font::Tag.Right(), 210).At(Anchor::Right, -16, 0);
    league.empty = AddLabel(column, "Empty", "Nobody here yet", font::Note).Size(RowSize.x, 48);
    return league;
}

} // namespace

// The page has three states that share the area under the countdown: the board, the connecting
// sign and the offline notice. It starts on the connecting sign, with the other two hidden.
WeeklyPage& AddWeeklyPage(Widget parent) {
    const Widget root = AddGroup(parent, "WeeklyPage");
    auto& page = root.Add<WeeklyPage>();
    page.LeaderboardEntry = MakeTemplate("PlayerEntry", BuildEntry);

    const Widget countdown = AddWell(root, "Countdown", {RowSize.x, 48}).AcrossTop(0, 48);
    AddIcon(countdown, "clock", 40).At(Anchor::Left, 8, 0);
    page.TimeBeforeReset =
        AddLabel(countdown, "TimeBeforeReset", "", font::Note.Colored(paint::Ink)).Fill(54, 4, 20, 4);

    // The countdown is 48 high, so an inset of 54 leaves a gap of 6.
    const Widget below = AddGroup(root, "Below").Fill(0, 54, 0, 0);
    const ScrollList board = AddScrollList(below, "Board", 10);
    page.Board = board.view.Hidden();
    for (std::size_t rank = 0; rank < Looks.size(); ++rank) {
        // Every league but the last shows a best score. With six looks, rank 4 gives 5 < 6 and
        // shows one, while rank 5, Unranked, gives 6 < 6 and does not.
        page.Leagues[rank] = AddLeague(board.content, Looks[rank], rank + 1 < Looks.size());
    }

    const Widget connecting = AddGroup(below, "Connecting");
    AddSpinner(connecting, "Spinner").At(0, 30);
    AddLabel(connecting, "Caption", "Connecting...", font::Note).At(0, -40);
    page.Connecting = connecting;
    page.Offline = AddNotice(below, "Offline", "trophy", "Leagues are offline",
                             "The weekly leagues can't be reached. Your own best score is safe on this device.")
                       .Hidden();
    return page;
}

void BuildLeaderboardScreen(Object& canvas) {
    auto& screen = AddScreen<MenuLeaderboard>(canvas, "MenuLeaderboard");
    const Page page = AddPage(screen, "LEADERBOARDS", Tone::Purple);
    screen.Back = page.back;

    const Widget tabs = AddRow(page.footer, "Tabs", {480, 104}).At(Anchor::Right);
    // The tab marked as selected must match the panel left visible below. Here that is TopRun,
    // since HighscoresPanel starts hidden.
    screen.TopRun = AddTab(tabs, "TopRun", "TOP RUN", true, {232, 104});
    screen.Highscores = AddTab(tabs, "Highscores", "HIGHSCORES", false, {232, 104});
    // Handed over so that the screen can restyle the tabs when the choice changes.
    screen.SelectedBttn = TabSprite(true);
    screen.UnselectedBttn = TabSprite(false);

    const Widget card = AddCard(page.body, "Card", {}).Fill();
    const Widget weekly = AddGroup(card, "TopRunPanel").Fill(22, 22, 22, 28);
    screen.TopRunPanel = weekly;
    screen.Weekly = AddWeeklyPage(weekly);
    screen.HighscoresPanel = AddNotice(card, "HighscoresPanel", "friends", "No friends here yet",
                                       "Signing in isn't available on this device.")
                                 .Hidden();
}

} // namespace tobbin::content
