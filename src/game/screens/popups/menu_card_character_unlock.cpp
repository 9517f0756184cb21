/*
 * Presents a newly unlocked character or board with its model, name, confetti and a sting, then
 * brings the music back. SetCharacter has to come before Show, because ShowModel picks the model
 * from the token kind it recorded. The music routine runs beside the screen and keeps checking
 * whether the panel is still showing. A tap or the back button pops the screen.
 */
#include "game/screens/popups/menu_card_character_unlock.h"

#include "engine/animation/animation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/player/run_clock.h"
#include "game/progression/catalogue/character_data.h"
#include "game/progression/catalogue/hoverboard_data.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {

void MenuCardCharacterUnlock::OnCreate() {
    TapToContinue->onClick.Add(this, &MenuCardCharacterUnlock::TapToContinueOnClick);
}

void MenuCardCharacterUnlock::SetCharacter(Tokens::TokenType unlocked) {
    using enum Tokens::TokenType;
    m_unlocked = unlocked;
    isBike = unlocked == MIRELLE_BIKE || unlocked == PINDLE_BIKE || unlocked == TARQUEL_BIKE;
}

void MenuCardCharacterUnlock::Show() {
    IMenu::Show();
    ShowModel();
    Confetti->SetActive(true);
    GameAudioController::PlayHighScoreSting();
    // A fade left from an earlier showing would otherwise set the volume at the same time as the
    // new one.
    StopAllRoutines();
    StartRoutine(FadeInMusic());

    Animation& burst = *Starburst->Get<Animation>();
    burst.Play("Start");
    burst.PlayQueued("Spin");
}

void MenuCardCharacterUnlock::ShowModel() {
    // The model of the previous showing goes first, or they would pile up in the holder.
    ShowIfPresent(m_PlayerObject, false);
    tobbin::Destroy(m_PlayerObject);

    BMXCharaceBikeManager& registry = *BMXCharaceBikeManager::Instance;
    registry.ClearCharacters();
    // The same table serves both kinds, so the position means a board or a character depending on
    // isBike. A token kind outside the table makes at() throw.
    const int position = characterToShow.at(static_cast<std::size_t>(m_unlocked));
    m_PlayerObject =
        Instantiate(isBike ? registry.LoadHoverboard(position) : registry.LoadCharacter(position), CharacterHolder);
    UnlockedName->SetText(isBike ? HoverboardData::GetDataForID(position)->Name : registry.DataOf(position)->Name);

    constexpr float BoardLift = 0.25f;
    m_PlayerObject->SetLocalPosition({0, isBike ? BoardLift : 0, 0});
    HelmetControllerFootballer::HideOptionalItem(*m_PlayerObject);
    if (const auto clips = m_PlayerObject->Get<Animation>()) clips->Play(isBike ? "SelectScreenIdle" : "IdleStart");
}

Routine MenuCardCharacterUnlock::FadeInMusic() {
    constexpr float StingSeconds = 2, FadeSeconds = 2;
    for (float waited = 0; waited < StingSeconds && IsPanelShowing(); waited += RunDelta()) co_await NextFrame{};
    // If the screen was closed during the sting, or music is muted, this routine leaves the music
    // as it is.
    if (!IsPanelShowing() || AudioManager::MusicMuted) co_return;

    GameAudioController::ResumeMusic();
    // The volume rises by half the elapsed seconds, so a frame of 0.02 s adds 0.01. Closing the
    // screen ends the loop early, and the line after it then goes straight to full volume.
    for (float volume = 0; volume < 1 && IsPanelShowing(); volume += RunDelta() / FadeSeconds) {
        GameAudioController::SetVolume(volume);
        co_await NextFrame{};
    }
    GameAudioController::SetVolume(1);
}

void MenuCardCharacterUnlock::TapToContinueOnClick() {
    NMenuManager& menus = *NMenuManager::Manager;
    // Reads the flag and clears it in one step, so it affects this closing only.
    const bool followsRun = std::exchange(GameData::UnlockedSanta, false);
    menus.PopMenu();
    // Top is now the screen that lay underneath. The shop check is left out after a run, and when
    // that screen is the hub.
    if (!followsRun && !menus.Top().As<MenuMain2>()) menus.CheckShop();
}

} // namespace tobbin
