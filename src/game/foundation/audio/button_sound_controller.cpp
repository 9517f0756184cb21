/*
 * Plays a click sound for the button on the same object, listening only while enabled. The type is
 * read again at each click, but a type of NONE on enabling attaches no listener.
 */
#include "game/foundation/audio/button_sound_controller.h"

#include "engine/ui/controls.h"
#include "game/foundation/audio/game_audio_controller.h"

namespace tobbin {

void ButtonSoundController::PlayClickSound() const {
    if (ButtonType == BUTTON_TYPE::STANDARD_BUTTON) GameAudioController::PlayStandardUIClick();
    if (ButtonType == BUTTON_TYPE::BACK_BUTTON) GameAudioController::PlayBackUIClick();
}

void ButtonSoundController::OnEnable() {
    const auto button = Self().Get<ui::Button>();
    if (button && ButtonType != BUTTON_TYPE::NONE) button->onClick.Add(this, &ButtonSoundController::PlayClickSound);
}

void ButtonSoundController::OnDisable() {
    // Does not look at the type, which may have changed since OnEnable.
    if (const auto button = Self().Get<ui::Button>()) button->onClick.Remove(this);
}

} // namespace tobbin
