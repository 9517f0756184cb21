/*
 * Runs one shared modal panel. ShowMessageBox fills in the texts and picks the buttons by message
 * type, and DisableBox hides the panel again and strips the button actions, so the next message
 * starts without them. Update closes the box while a run is under way.
 */
#include "game/ui/boxes/message_box.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/player/game_player.h"
#include "game/screens/wheel/menu_wheel_spin.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {

void MessageBox::OnCreate() {
    // The box is carried across scene loads, so a scene with a box of its own would leave two; the
    // older one goes.
    if (instance) instance->Self().Destroy();
    instance = this;
    Self().KeepAcrossScenes();
}

void MessageBox::Start() {
    CloseBttn->onClick.Add(this, &MessageBox::DisableBox);
}

void MessageBox::Update() {
    if (!Panel->IsActiveInHierarchy() || !csMossaRun::Instance) return;
    if (GameData::GameState == GameState::Pause) return; // A paused player still counts as running.
    if (csMossaRun::Instance->m_GamePlayer->currentPlayerState == PlayerState::Running) DisableBox();
}

void MessageBox::ShowMessageBox(std::string_view title, std::string_view description, MsgBoxType type,
                                bool showCloseButton) {
    Panel->SetActive(true);
    OkayBttn->Get<ui::Button>()->onClick.Add(this, &MessageBox::DisableBox);
    SetShown(CloseBttn, showCloseButton);
    OkayBttn->SetActive(type == MsgBoxType::Okay);
    YesBttn->SetActive(type == MsgBoxType::YesNo);
    NoBttn->SetActive(type == MsgBoxType::YesNo);
    ShowIfPresent(Spinner, type == MsgBoxType::VideoLoading);
    Title->SetText(title);
    Description->SetText(description);
}

void MessageBox::DisableBox() {
    const Ref<NMenuManager> menus = NMenuManager::Manager;
    // The box keeps no note of its sender, so the title alone tells it that a spin's prize was
    // announced.
    const bool announcedSpin = Title->GetText().find("SPINNER WINNER!") != std::string::npos;
    if (announcedSpin && menus && menus->m_MenuWheelSpin) menus->m_MenuWheelSpin->UpdateUI();

    // CloseBttn is left out because Start adds its action just once.
    for (const Ref<ui::Button>& button : {Bttn_Yes, Bttn_No, OkayBttn->Get<ui::Button>()}) button->onClick.RemoveAll();
    Panel->SetActive(false);
}

} // namespace tobbin
