/*
 * Supplies a default body for each screen request, and that body throws. Lacks builds the message,
 * and a game's manager avoids it by overriding the method. The name in the message is typed by
 * hand, so it can differ from the method's own name.
 */
#include "game/ui/i_menu_manager.h"

#include <stdexcept>

namespace tobbin {
namespace {

// The source comes first in the text although it is the second argument: Lacks("PopMenu") throws
// "IMenuManager: PopMenu Not Implemented".
[[noreturn]] void Lacks(std::string_view screen, std::string_view source = "IMenuManager") {
    throw std::logic_error(fmt::format("{}: {} Not Implemented", source, screen));
}

/// Log searches know the event screens under this spelling.
constexpr std::string_view Events = "IMenuManger";

} // namespace

// clang-format off
void IMenuManager::PopMenu() { Lacks("PopMenu"); }
void IMenuManager::DisplayMainMenu() { Lacks("DisplayMainMenu"); }
// Reports itself as DisplayOptionsMenu, so a search for the method's name misses it.
void IMenuManager::DisplaySettingsMenu() { Lacks("DisplayOptionsMenu"); }
void IMenuManager::DisplayMoreCoinsMenu() { Lacks("DisplayMoreCoinsMenu"); }
void IMenuManager::DisplayAchievementsMenu() { Lacks("DisplayAchievementsMenu"); }
void IMenuManager::DisplayDailyTaskMenu() { Lacks("DisplayDailyTaskMenu"); }
void IMenuManager::DisplayLevelEndMenu() { Lacks("DisplayLevelEndMenu"); }
void IMenuManager::DisplayMissionsMenu() { Lacks("DisplayMissionsMenu"); }
void IMenuManager::DisplayPauseMenu() { Lacks("DisplayPauseMenu"); }
void IMenuManager::DisplayPlayMenu() { Lacks("DisplayPlayMenu"); }
void IMenuManager::DisplayShopMenu(int, std::string_view, std::function<void()>) { Lacks("DisplayShopMenu"); }
void IMenuManager::DisplayGetJarMenu() { Lacks("DisplayGetJarMenu"); }
// The message says CharacterSelect, without the Display prefix; the free coins screen below drops
// its prefix as well.
void IMenuManager::DisplayCharacterSelect() { Lacks("CharacterSelect"); }
void IMenuManager::DisplayFreeCoinsGemsMenu() { Lacks("FreeCoinsGems"); }
void IMenuManager::DisplayFriendsMenu() { Lacks("DisplayFriendsMenu"); }
void IMenuManager::DisplayMissionCompleteMenu(bool) { Lacks("DisplayMissionCompleteMenu"); }
void IMenuManager::DisplayMenuHighScore(bool) { Lacks("DisplayMenuHighScore"); }
void IMenuManager::DisplaySantaPopup(bool) { Lacks("DisplaySantaPopup"); }
// From here down the messages start with the Events spelling instead of the default source.
void IMenuManager::DisplayMonthlyPopup() { Lacks("DisplayMonthlyPopup", Events); }
void IMenuManager::DisplayMenuMysteryCard() { Lacks("DisplayMenuMysteryCard", Events); }
// Gives the same message as the overload without an argument, so the text alone does not tell
// which was called.
void IMenuManager::DisplayMenuMysteryCard(bool) { Lacks("DisplayMenuMysteryCard", Events); }
void IMenuManager::DisplayMenuMysteryCardPopup(bool) { Lacks("DisplayMenuMysteryCardPopup", Events); }
void IMenuManager::DisplayMenuWheelSpin() { Lacks("DisplayMenuWheelSpin", Events); }
void IMenuManager::DisplayMenuCardCharacterUnlock(Tokens::TokenType) { Lacks("DisplayMenuCardCharacterUnlock", Events); }
// clang-format on

} // namespace tobbin
