/*
 * Plays out the missions finished in a run and then moves on to the high score or death screen.
 * Show clears old animations before it refreshes the tabs, because that refresh queues new bar
 * routines. Continuing slides the panels out before GoOnToScore picks the next screen.
 */
#include "game/screens/missions/menu_missions_complete.h"

#include "engine/ui/controls.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/progression/missions/mission.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/n_menu_manager.h"

#include <utility>

namespace tobbin {
namespace {

constexpr float FirstTabDelay = 0.5f, DelayBetweenTabs = 0.3f;

void GoOnToScore() {
    if (GameData::HitHighscore) {
        NMenuManager::Manager->DisplayMenuHighScore(GameData::GotMysteryBoxThisRun || GameData::UnlockedSanta);
    } else {
        NMenuManager::Manager->OnDeathMenuShow(false);
    }
}

} // namespace

void MenuMissionsComplete::Start() {
    ContinueButton->onClick.Add(this, &MenuMissionsComplete::OnBackButtonPressed);
    Coins->onClick.Add(this, &MenuMissionsComplete::CoinsOnClick);
    Gems->onClick.Add(this, &MenuMissionsComplete::GemsOnClick);
    AddSlidingPart(PanelObject, 1);
    AddSlidingPart(ContinueObject, -1);
    m_pulsesCoinsAtRankUp = false;
}

void MenuMissionsComplete::Show() {
    IMenu::Show();
    ResetAnimations();
    // The rank is drawn at the first showing; after that only the bar routines redraw it.
    if (!std::exchange(m_hasDrawnRank, true)) SetBarExternal();
    UpdateAllMissionTabs();
    StartRoutine(AnimatedShow());
}

void MenuMissionsComplete::UpdateAllMissionTabs() {
    std::vector<int> finishedSlots;
    for (int slot = 0; slot < Mission::SlotCount; ++slot) {
        MissionTabs[slot]->UpdateWithMission(Mission::InSlot(slot), true);
        if (Mission::InSlot(slot).IsComplete()) finishedSlots.push_back(slot);
    }
    // The finished slots are noted before this call, since it may change what the slots hold.
    Mission::UpdateCurrentMissionSet();

    // The first finished tab starts after 0.5 seconds, the second after 0.8 and a third after 1.1.
    // The bar routines add 0 stars and show the rank as it stands after the update above.
    for (float delay = FirstTabDelay; const int slot : finishedSlots) {
        StartRoutine(SlideIn(slot, delay));
        QueueBarRoutine(UpdateProgressBar(0, Mission::StarsInRank, Mission::CurrentRank));
        delay += DelayBetweenTabs;
    }
    Mission::M_IsRankDirty = true;
    PlayerData::SaveAll();
}

// Runs at the end of each bar routine, except one cut short by the start of a run.
void MenuMissionsComplete::BarFinished() {
    Mission::M_IsRankDirty = true;
    PlayerData::SaveAll();
}

Routine MenuMissionsComplete::SlideIn(int slot, float waitSeconds) {
    co_await Seconds(waitSeconds);
    MissionTabs[slot]->AnimateComplete(Mission::InSlot(slot));
}

void MenuMissionsComplete::OnBackButtonPressed() {
    // Set during both slides, so a second press cannot start another hide and open the next screen
    // twice.
    if (MissionsAnimating) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide(GoOnToScore));
}

} // namespace tobbin
