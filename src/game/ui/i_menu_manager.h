/*
 * Declares the screen requests that callers make through one base type, with a manager overriding
 * those it can serve. The methods are virtual but not pure, so a manager that overrides just some
 * of them still compiles, and a gap shows up when that screen is asked for.
 */
#pragma once

#include "engine/prelude.h"
#include "game/progression/rewards/tokens.h"

#include <functional>
#include <string_view>

namespace tobbin {

/// The screens that a game may provide. Asking for one that it does not provide throws std::logic_error.
class IMenuManager : public Component {
public:
    virtual void PopMenu();
    virtual void DisplayMainMenu();
    virtual void DisplaySettingsMenu();
    virtual void DisplayMoreCoinsMenu();
    virtual void DisplayAchievementsMenu();
    virtual void DisplayDailyTaskMenu();
    virtual void DisplayLevelEndMenu();
    virtual void DisplayMissionsMenu();
    virtual void DisplayPauseMenu();
    virtual void DisplayPlayMenu();
    virtual void DisplayShopMenu(int coinOrGem, std::string_view screenFrom, std::function<void()> coinUpdate);
    virtual void DisplayGetJarMenu();
    virtual void DisplayCharacterSelect();
    virtual void DisplayFreeCoinsGemsMenu();
    virtual void DisplayFriendsMenu();
    virtual void DisplayMissionCompleteMenu(bool gotMysteryBox);
    virtual void DisplayMenuHighScore(bool gotMysteryBox);
    virtual void DisplaySantaPopup(bool hide);
    virtual void DisplayMonthlyPopup();
    virtual void DisplayMenuMysteryCard();
    // Overriding one of the two overloads in a derived class hides the other from calls made
    // through that class, unless a using declaration brings it back.
    virtual void DisplayMenuMysteryCard(bool gotSanta);
    virtual void DisplayMenuMysteryCardPopup(bool hide);
    virtual void DisplayMenuWheelSpin();
    virtual void DisplayMenuCardCharacterUnlock(Tokens::TokenType unlockedCharacterType);
};

} // namespace tobbin
