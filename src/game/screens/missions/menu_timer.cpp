/*
 * Advances menu moves frame by frame and builds a swelling pulse on that timer.
 */
#include "game/screens/missions/menu_timer.h"

#include "game/control/game_data.h"

namespace tobbin {

bool MenuTimer::IsRunStarted() {
    return GameData::GameState == GameState::Playing;
}

bool MenuTimer::Step() {
    // Tested before time is added, so a move that runs its course gets a last pass with Fraction
    // at 1.
    if (m_elapsed >= m_seconds || IsRunStarted()) return false;
    if (GameData::GameState != GameState::Pause) m_elapsed += Time::Delta();
    return true;
}

Routine ScaleUpDown(Ref<Object> object, float scaleTo, float seconds) {
    for (MenuTimer timer(seconds); timer.Step();) {
        // PingPong peaks halfway: for a scaleTo of 1.2, the scale is 1.1 at a quarter and 1.2 at
        // half.
        object->SetLocalScale(Lerp(1, scaleTo, PingPong(2 * timer.Fraction(), 1)));
        co_await NextFrame{};
    }
    // A run that starts meanwhile leaves the object as it was.
    if (!MenuTimer::IsRunStarted()) object->SetLocalScale(1);
}

} // namespace tobbin
