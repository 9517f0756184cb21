#pragma once

#include "engine/core/math.h"

#include <optional>

namespace tobbin {

class InputManager;

/// A touch that is being followed, from where it began to where it is now.
struct Swipe {
    enum class SwipeDirection { Up, Down, Left, Right, None };

    /// In world units, two units in front of the camera.
    static constexpr float minSwipeDistance = 0.1f;

    Vec2 swipeStart, swipeEnd; ///< Pixels.
    float swipeStartTime = 0, swipeEndTime = 0;
};

using SwipeDirection = Swipe::SwipeDirection;

/// Recognises swipes by their length in the world instead of in pixels, and tells taps from them.
class SwipeController {
public:
    static constexpr float doubleTapTime = 0.3f;

    /// Raises taps on the manager, and returns the swipe that this frame completes.
    SwipeDirection HandleControls(InputManager& inputManager);

private:
    std::optional<Swipe> m_currentSwipe;
    float m_tapTime = 0;
};

} // namespace tobbin
