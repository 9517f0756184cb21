/*
 * Picks a profile counter by theme and raises it by one.
 */
#include "game/control/visit_counter.h"

#include "game/foundation/player_data.h"

namespace tobbin {

void CountVisit(enCellTheme theme) {
    // The theme's value is the index, so the order must follow enCellTheme; a value past the end
    // makes at() throw.
    static constexpr std::array<Stored<int>*, ThemeCount> Counters{
        &PlayerData::TimesVisitedCity,   &PlayerData::TimesVisitedSuburbs, &PlayerData::TimesVisitedPark,
        &PlayerData::TimesVisitedSubway, &PlayerData::TimesVisitedFuture,  &PlayerData::TimesVisitedWest,
        &PlayerData::TimesVisitedIsland, &PlayerData::TimesVisitedArctic,
    };
    *Counters.at(static_cast<std::size_t>(theme)) += 1;
}

} // namespace tobbin
