/*
 * Follows the first finger from where it lands and reports a swipe once its travel, projected in
 * front of the camera, is long enough. The direction still comes from the pixel travel. A touch
 * that lifts short of that distance is raised on the manager as a tap.
 */
#include "game/player/input/swipe.h"

#include "engine/render/camera.h"
#include "game/player/input/input_manager.h"

namespace tobbin {
namespace {

Vec3 InFrontOfCamera(Vec2 pixel) {
    constexpr float Depth = 2;
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenPointToRay(pixel);
    const Vec3 forward = camera.Self().Forward();
    const float originDepth = glm::dot(ray.origin - camera.Self().Position(), forward);
    return ray.At((Depth - originDepth) / glm::dot(ray.direction, forward));
}

} // namespace

SwipeDirection SwipeController::HandleControls(InputManager& inputManager) {
    if (Input::Touches().empty()) return SwipeDirection::None;
    const Touch touch = Input::Touches().front();

    if (touch.phase == TouchPhase::Began) {
        m_currentSwipe = Swipe{.swipeStart = touch.position, .swipeStartTime = Time::Now()};
    }
    if (!m_currentSwipe || touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary) {
        return SwipeDirection::None;
    }

    Swipe& swipe = *m_currentSwipe;
    swipe.swipeEnd = touch.position;
    swipe.swipeEndTime = Time::Now();
    if (glm::distance(InFrontOfCamera(swipe.swipeStart), InFrontOfCamera(swipe.swipeEnd)) >= Swipe::minSwipeDistance) {
        const Vec2 travel = swipe.swipeEnd - swipe.swipeStart;
        // Ends the touch's part in swiping: later frames find no swipe until a new touch begins,
        // and the lift is not taken for a tap.
        m_currentSwipe.reset();
        if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
        return travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }

    if (touch.phase == TouchPhase::Ended) {
        inputManager.OnTouchTap(touch);
        if (Time::Now() < m_tapTime + doubleTapTime) inputManager.OnTouchDoubleTap(touch);
        m_tapTime = Time::Now();
    }
    return SwipeDirection::None;
}

} // namespace tobbin
