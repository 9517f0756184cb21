/*
 * Picks an index at random by weight, and opens the settings menu with its sound and screen
 * report.
 */
#include "game/online/social/bq_helpers.h"

#include "game/foundation/audio/game_audio_controller.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"

#include <numeric>

namespace tobbin::Brisvane {

int BQHelpers::Choose(std::span<const float> probs) {
    // With weights 1, 0 and 3 and a draw of 2.5, the first leaves 1.5, the second takes nothing,
    // and 1.5 is below 3, so the answer is 2.
    float draw = Random::Value() * std::accumulate(probs.begin(), probs.end(), 0.0f);
    int lastPossible = 0;
    for (int index = 0; index < std::ssize(probs); ++index) {
        if (draw < probs[index]) return index;
        // Remembered so that the fallback does not land on a weight of 0 at the end.
        if (probs[index] > 0) lastPossible = index;
        draw -= probs[index];
    }
    return lastPossible; // Rounding can leave a sliver of the draw.
}

void BQHelpers::SettingsButtonOnClick() {
    GameAudioController::PlayMenuForward();
    Analytics::SetCurrentScreen("Settings", "MenuOptions");
    NMenuManager::Manager->DisplaySettingsMenu();
}

} // namespace tobbin::Brisvane
