/*
 * Shows the run's character growing into place beside the best score, with a sting that gives way
 * to the music. Show builds the model, then starts two routines that run side by side, one moving
 * the model and one handling the sound. A tap or the back button goes on to the death menu.
 */
#include "game/ui/run/menu_high_score.h"

#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/text/text.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/run_model.h"

namespace tobbin {
namespace {

float UnpausedDelta() {
    return GameData::GameState == GameState::Pause ? 0 : Time::Delta();
}

} // namespace

void MenuHighScore::Show() {
    constexpr float Heading = 31.3f, StartScale = 0.1f;
    IMenu::Show();
    // The model of an earlier showing goes first, or two would stand in the holder.
    tobbin::Destroy(m_PlayerObject);
    m_PlayerObject = MakeRunModel(CharacterHolder);
    m_PlayerObject->SetLocalEulerAngles({0, Heading, 0});
    m_PlayerObject->SetLocalScale(StartScale);
    m_PlayerObject->SetLocalPosition(Axis::Left);
    HighScore->SetText(std::to_string(GameData::BestScore));

    StartRoutine(ScaleForward());
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic());
}

void MenuHighScore::TapToContinueOnClick() {
    NMenuManager::Manager->OnDeathMenuShow(false);
}

Routine MenuHighScore::ScaleForward() {
    constexpr float SlideRate = 1.2f, AimedScale = 1.1f; // Aiming past full size gets it there in finite time.
    const Ref<Object> model = m_PlayerObject;
    while (model && model->LocalScale().x < 1) {
        model->SetLocalPosition(Lerp(model->LocalPosition(), Vec3(0), Time::Delta() * SlideRate));
        model->SetLocalScale(Lerp(model->LocalScale(), Vec3(AimedScale), Time::Delta()));
        co_await NextFrame();
    }
}

// Waits 2 seconds for the sting, then raises the volume by 0.5 a second, which takes 2 more; a
// pause freezes both. Mute is checked after the wait, so a change made meanwhile counts. If the
// menu goes during the fade, the volume still ends at 1.
Routine MenuHighScore::FadeInMusic() {
    constexpr float StingSeconds = 2, VolumePerSecond = 0.5f;
    for (float waited = 0; waited < StingSeconds && IsLive(); waited += UnpausedDelta()) co_await NextFrame();
    if (!IsLive() || AudioManager::MusicMuted) co_return;

    GameAudioController::ResumeMusic();
    for (float volume = 0; volume < 1 && IsLive(); volume += UnpausedDelta() * VolumePerSecond) {
        GameAudioController::SetVolume(volume);
        co_await NextFrame();
    }
    GameAudioController::SetVolume(1);
}

void ScoreboardScore::Update() {
    for (const Ref<ui::Text>& text : texts) text->SetText("Hi-Score:  " + FormatN0(GameData::BestScore));
}

} // namespace tobbin
