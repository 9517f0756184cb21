#pragma once

#include "game/ui/i_menu.h"
#include "game/world/track_vocabulary.h"

#include <array>

namespace tobbin {

/// The lifetime figures of the profile.
class MenuStats : public IMenu {
public:
    static constexpr int CharacterCount = 17;

    Ref<ui::Button> Back, WordHunt, chests;
    Ref<ui::Button> Stats; ///< This screen's own tab.
    Ref<ui::Text> highScoreText, totalDistanceRanText, furthestRunText, totalNumberOfRunsText;
    Ref<ui::Text> mostCoinsCollectedText, totalCoinsCollectedText, numberofPlaysText;
    std::array<Ref<ui::Text>, ThemeCount> themeVisits;             ///< By theme.
    std::array<Ref<ui::Text>, CharacterCount> charNames, charRuns; ///< By character id.

    void Show() override;

    // The footer. The hub is pushed over this screen; the other two replace it.
    void ReturnToMenu();
    void WordHuntOnClick();
    void ChestsBtnClick();

    /// Closes an overlay, or else pops the screen.
    void BackButtonOnClick();

protected:
    void OnCreate() override;

private:
    void ShowRecords();
    void ShowVisits();
    void ShowCharacterRuns();
};

} // namespace tobbin
