/*
 * Freezes a run and offers the ways out of the freeze. Show sets the game state to Pause and
 * silences the audio, then fills in the chests and the mission. Resuming pops this menu and starts
 * the HUD's countdown, while going home kills the player, ends the game and pops two menus. The
 * shop and the settings open from here without ending the pause.
 */
#include "game/ui/run/menu_pause.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/text/text.h"
#include "game/player/game_player.h"
#include "game/progression/daily/daily_task_manager.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/progression/missions/mission.h"
#include "game/screens/missions/mission_tab_object.h"
#include "game/ui/chest_slots.h"
#include "game/ui/hud/menu_play.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

namespace tobbin {

void MenuPause::Start() {
    ResumeButton->onClick.Add(this, &MenuPause::BackButtonOnClick);
    HomeButton->onClick.Add(this, &MenuPause::MainMenuButtonOnClick);
}

void MenuPause::Show() {
    NMenuManager::Manager->GetMenuPlay()->PauseShowLetters();
    IMenu::Show();
    Analytics::SetCurrentScreen("Pause", "MenuPause");
    GameData::GameState = GameState::Pause;
    AudioManager::Manager->PauseAll();
    csMossaRun::Instance->PauseObstacleAudio(true);
    ShowHeldChests({FirstChest, SecondChest, ThirdChest, FourthChest});
    UpdateAllMissionTabs();
}

void MenuPause::Update() {
    FitBannerBand();
    // The exchange clears the flag as it reads it, so one watched video starts one resume and not
    // another on each later frame.
    if (std::exchange(GameData::WatchingVid, false)) {
        Log::Debug("remove pause");
        StartRoutine(ResumeAtEndOfFrame());
    }
}

Routine MenuPause::ResumeAtEndOfFrame() {
    co_await EndOfFrame();
    BackButtonOnClick();
}

void MenuPause::OnBackButtonPressed() {
    NMenuManager& menus = *NMenuManager::Manager;
    // One press closes one thing: a message box first, then the options, and the run resumes only
    // when neither was there to close.
    if (!menus.CloseMessageBox() && !menus.CloseOptions()) BackButtonOnClick();
}

void MenuPause::BackButtonOnClick() {
    // A second press, or the resume that waits for the end of the frame, can arrive once the panel
    // is gone. Without this test PopMenu would take some other menu off the stack.
    if (!Panel->IsActiveInHierarchy()) return;
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->SetPlayResumeCountdown();
}

void MenuPause::MainMenuButtonOnClick() {
    GamePlayer::m_GamePlayer->KillPlayer(true, nullptr, false);
    AudioManager::Manager->StopAll(); // Or the paused sounds would come back in the next run.
    csMossaRun& game = *csMossaRun::Instance;
    if (game.upgradeObjectClone) SetShown(game.upgradeObjectClone, true);

    NMenuManager& menus = *NMenuManager::Manager;
    menus.EndGame();
    // The first pop removes this menu, the second the one beneath it.
    menus.PopMenu();
    menus.PopMenu();
    // Set last, so the player ends up idle whatever state the kill and the end of the game left.
    game.m_GamePlayer->currentPlayerState = PlayerState::Idle;
}

void MenuPause::SettingsButtonOnClick() {
    NMenuManager::Manager->DisplaySettingsMenu();
    GameAudioController::PlayMenuForward();
}

void MenuPause::ShopButtonOnClick() {
    NMenuManager::Manager->CloseResurrectionWhiteBack();
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither, "Pause");
    GameAudioController::PlayMenuForward();
}

void MenuPause::UpdateMissionTabA() {
    // Needs at least one entry in MissionTabs, since at() throws on an empty list.
    MissionTabs.at(0)->UpdateWithMission(Mission::InSlot(0), true);
}

// The outline is centred by moving it left by half its width: a word 200 wide starts at x = -100.
// Its text must be set before it is measured. The found letters take the same position, not one
// from their own width, so that both texts start at the same edge.
void MenuPause::PositionWOD() {
    WODOutline->SetText(ToUpper(DailyTaskManager::Manager->GetCurrentWord()));
    WOD->SetText(ToUpper(DailyTaskManager::Manager->GetCurrentProgress()));
    Vec3 position = WODOutline->Self().LocalPosition();
    position.x = -WODOutline->PreferredSize().x / 2;
    WODOutline->Self().SetLocalPosition(position);
    WOD->Self().SetLocalPosition(position);
}

} // namespace tobbin
