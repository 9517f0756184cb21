/*
 * Builds the statistics page: a scrolling list of three cards for records, visits to worlds and
 * runs by character, with tabs in the footer. The builders make the rows and store the text
 * widgets in MenuStats, in fields for the records and in arrays for the rest. An array's index is
 * the theme or character id, so the loops here and the code that fills in the figures must agree
 * on it.
 */
#include "content/layouts/stats/stats_layout.h"

#include "content/cast/roster.h"
#include "content/layouts/kit/widgets.h"
#include "game/screens/stats/menu_stats.h"

namespace tobbin::content {
namespace {

// RowPitch is the height of a row with its gap. As the gap is 8, a row can be about 66 high before
// a section overflows.
constexpr float RowWidth = 564, RowPitch = 74;

/// A titled card with room for so many rows, in the column that is returned.
Widget AddSection(Widget list, std::string title, int rows) {
    // Seven rows give 7 * 74 = 518 and a card of 614. The extra 96 holds the title at the top and
    // the margin of 24 under the rows.
    const float height = RowPitch * static_cast<float>(rows);
    const Widget card = AddCard(list, title, {608, height + 96});
    AddLabel(card, "Title", std::move(title), font::Heading, RowWidth).At(Anchor::Top, 0, -18);
    return AddColumn(card, "Rows", {RowWidth, height}, 8).At(Anchor::Bottom, 0, 24);
}

void AddRecords(MenuStats& stats, Widget list) {
    // The number must match the add calls below, as the card's height is worked out from it before
    // a row exists.
    const Widget rows = AddSection(list, "RECORDS", 7);
    const auto add = [&](std::string_view icon, std::string title) {
        return AddStatRow(rows, "Record", icon, std::move(title), RowWidth).Caption();
    };
    stats.highScoreText = add("trophy", "Best score");
    stats.furthestRunText = add("flag", "Furthest run");
    stats.totalDistanceRanText = add("bolt", "Total distance");
    stats.mostCoinsCollectedText = add("coin", "Most coins in a run");
    stats.totalCoinsCollectedText = add("coins", "Total coins");
    stats.totalNumberOfRunsText = add("play", "Runs");
    stats.numberofPlaysText = add("calendar", "Times played");
}

void AddWorlds(MenuStats& stats, Widget list) {
    // Both tables are indexed by theme, so their order must follow the theme numbers. If
    // ThemeCount grew past eight, the new entries would be null and could not be turned into a
    // row's name. If it shrank, the tables would no longer compile.
    constexpr const char* Names[ThemeCount] = {"City",   "Suburbs",   "Park",    "Subway",
                                               "Future", "Wild West", "Islands", "Arctic"};
    constexpr const char* Icons[ThemeCount] = {"shop",   "house", "heart",  "gauge",
                                               "rocket", "star",  "glider", "snowflake"};
    const Widget rows = AddSection(list, "WORLDS VISITED", ThemeCount);
    for (int theme = 0; theme < ThemeCount; ++theme) {
        stats.themeVisits[theme] = AddStatRow(rows, Names[theme], Icons[theme], Names[theme], RowWidth).Caption();
    }
}

void AddCharacters(MenuStats& stats, Widget list) {
    const Widget rows = AddSection(list, "RUNS BY RUNNER", MenuStats::CharacterCount);
    for (int id = 0; id < MenuStats::CharacterCount; ++id) {
        const Widget row = AddStatRow(rows, "Runner", "character", "", RowWidth);
        // The general icon is swapped for the character's own face. The name is left empty above
        // and is filled in later through charNames.
        row.Icon().Size(60, 60).Get<ui::Image>()->sprite = CharacterFace(id);
        stats.charNames[id] = row.Part("Title");
        stats.charRuns[id] = row.Caption();
    }
}

} // namespace

void BuildStatsScreen(Object& canvas) {
    auto& stats = AddScreen<MenuStats>(canvas, "Statistics screen");
    const Page page = AddPage(stats, "STATISTICS", Tone::Teal);
    stats.Back = page.back;

    constexpr Vec2 TabSize{152, 104};
    const Widget tabs = AddRow(page.footer, "Tabs", {480, 104}).At(Anchor::Right);
    stats.WordHunt = AddNavButton(tabs, "WordHunt", "letter", "WORD HUNT", Tone::Blue, TabSize);
    stats.chests = AddNavButton(tabs, "chests", "chest", "CHESTS", Tone::Blue, TabSize);
    stats.Stats = AddNavButton(tabs, "Stats", "stats", "STATS", Tone::Gold, TabSize);
    // White leaves the colours of a picture unchanged, so the tab of the page one is on keeps its
    // gold even when its button is disabled.
    stats.Stats->disabledTint = Color::White;

    const Widget list = AddScrollList(page.body, "Figures").content;
    AddRecords(stats, list);
    AddWorlds(stats, list);
    AddCharacters(stats, list);
}

} // namespace tobbin::content
