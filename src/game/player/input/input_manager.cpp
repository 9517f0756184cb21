/*
 * Turns the first touch and the keyboard into swipe and tap events, once per frame. Update reads
 * the keys and then hands the touch to one of two recognisers: one adds up pixel movement here,
 * the other asks the SwipeController for a distance in the world. The pixel path queues the swipes
 * it finds and raises them at the end of the same frame. Its tap counting and swipe detection
 * share the tracking flag, which drops once a touch has made its swipe and is set again when the
 * finger lifts.
 */
#include "game/player/input/input_manager.h"

#include "engine/core/screen.h"
#include "game/foundation/drawing_settings.h"

namespace tobbin {
namespace {

// The swipe thresholds of a short screen: pixels, at the design's height.
constexpr float DefaultXSwipeDelta = 30;
constexpr float DefaultYSwipeDelta = 20;

// Seconds after a double tap during which no other is raised.
constexpr float DoubleTapLockOut = 0.5f;
constexpr float TapRunSeconds = 0.3f; // The longest gap between the taps of a double tap.
constexpr float TapRunPixels = 60;

constexpr std::pair<Key, SwipeDirection> SwipeKeys[] = {
    {Key::Up, SwipeDirection::Up},       {Key::W, SwipeDirection::Up},      {Key::Down, SwipeDirection::Down},
    {Key::S, SwipeDirection::Down},      {Key::Left, SwipeDirection::Left}, {Key::A, SwipeDirection::Left},
    {Key::Right, SwipeDirection::Right}, {Key::D, SwipeDirection::Right},
};

// The platform delivers the keypad only when debugging keys are asked for.
constexpr std::pair<Key, float> TimeScaleKeys[] = {
    {Key::Keypad0, 0},        {Key::Keypad1, 1},     {Key::Keypad2, 2},  {Key::Keypad3, 3},  {Key::Keypad4, 0.5f},
    {Key::Keypad5, 0.00001f}, {Key::Keypad6, 0.01f}, {Key::Keypad8, 40}, {Key::Keypad9, 20},
};

} // namespace

void InputManager::OnCreate() {
    Instance = this;
}

// Screens at least as tall as the design keep the thresholds from the class. On shorter ones the
// defaults are scaled, so a multiplier of 0.5 gives 15 pixels across and 10 up or down.
void InputManager::Start() {
    if (Screen::Size().y >= DrawingSettings::TargetHeight) return;
    DrawingSettings::DetectDimensions();
    MinXSwipeDelta = DrawingSettings::HeightMultiplier * DefaultXSwipeDelta;
    MinYSwipeDelta = DrawingSettings::HeightMultiplier * DefaultYSwipeDelta;
}

void InputManager::Update() {
    for (const auto& [key, scale] : TimeScaleKeys) {
        if (Input::WasPressed(key)) Time::SetScale(scale);
    }
    if (useKeyboard) ReadKeyboard();
    if (useSwipeMethod1) {
        RecogniseByPixels();
    } else {
        RecogniseByWorldDistance();
    }
}

void InputManager::ReadKeyboard() {
    for (const auto& [key, direction] : SwipeKeys) {
        if (Input::WasPressed(key)) OnTouchSwipe(direction);
    }
    if (Input::WasPressed(Key::Space)) BoardKeyPressed();
}

// Null when nothing touches the screen. The pointer refers into the input's own list, so callers
// use it only within the frame.
const Touch* InputManager::FirstFinger() const {
    return Input::Touches().empty() ? nullptr : &Input::Touches().front();
}

void InputManager::RecogniseByPixels() {
    if (m_DoubleTapCountdown > 0) m_DoubleTapCountdown -= Time::Delta();

    if (const Touch* touch = FirstFinger()) {
        // Runs before tracking is reset below, because it reads m_Tracking to tell a tap from a
        // touch that already made a swipe.
        CountTaps(*touch);
        // The count reaches two when the second tap lands, so the event comes on the press and not
        // on the lift. The countdown keeps the following frames of that press from raising it
        // again straight away.
        if (m_DoubleTapCountdown <= 0 && m_tapCount >= 2) RaiseDoubleTap(*touch);
        if (touch->phase == TouchPhase::Began) OnTouchBegin(*touch);
        if (touch->phase == TouchPhase::Moved) OnTouchMoved(*touch);

        // A quick flick can make most of its travel in the frame in which it lifts.
        if (m_Tracking && (touch->phase == TouchPhase::Moved || touch->phase == TouchPhase::Ended)) {
            // Movement adds up over frames: with a threshold of 20, steps of 12 and 9 pixels to
            // the right make 21, and the swipe is recognised on the second.
            m_PositionTrack += touch->delta;
            const SwipeDirection direction = DetectSwipe(m_PositionTrack);
            m_Tracking = direction == SwipeDirection::None;
            if (!m_Tracking) m_SwipeQueue.push_back(direction);
        }
        if (touch->IsOver()) {
            OnTouchEnded(*touch);
            ResetTracking();
        }
    }
    while (SwipeDataAvailable() > 0) OnTouchSwipe(GetSwipeData());
}

// The controller raises only taps, so the end of the touch is reported here, ahead of any tap or
// swipe from the same frame.
void InputManager::RecogniseByWorldDistance() {
    if (const Touch* touch = FirstFinger(); touch && touch->IsOver()) {
        OnTouchEnded(*touch);
        ResetTracking();
    }
    const SwipeDirection direction = m_swipeController.HandleControls(*this);
    if (direction != SwipeDirection::None) OnTouchSwipe(direction);
}

// A touch continues the run if it begins within 0.3 seconds of the last lift and within 60 pixels
// of it; otherwise the count restarts at one. Real time is used, so a changed time scale does not
// alter the limit.
void InputManager::CountTaps(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const bool followsLast = Time::RealNow() - m_lastTapTime <= TapRunSeconds &&
                                 glm::distance(touch.position, m_lastTapPosition) <= TapRunPixels;
        m_tapCount = followsLast ? m_tapCount + 1 : 1;
    } else if (touch.IsOver()) {
        m_lastTapTime = Time::RealNow();
        m_lastTapPosition = touch.position;
        // A touch that became a swipe breaks the run, so the next tap counts as the first.
        if (!m_Tracking) m_tapCount = 0;
    }
}

void InputManager::RaiseDoubleTap(const Touch& touch) {
    m_HasDoubleTapped = true;
    m_DoubleTapCountdown = DoubleTapLockOut;
    OnTouchDoubleTap(touch);
}

SwipeDirection InputManager::DetectSwipe(Vec2 movement) const {
    // Fractions are cut off before comparing, so 20.9 pixels counts as 20 and does not pass a
    // threshold of 20.
    const Vec2 pixels = glm::trunc(glm::abs(movement));
    if (pixels.x > pixels.y) {
        if (pixels.x <= MinXSwipeDelta) return SwipeDirection::None;
        return movement.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    }
    if (pixels.y <= MinYSwipeDelta) return SwipeDirection::None;
    return movement.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

SwipeDirection InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) return SwipeDirection::None;
    const SwipeDirection oldest = m_SwipeQueue.front();
    m_SwipeQueue.erase(m_SwipeQueue.begin());
    return oldest;
}

void InputManager::ResetTracking() {
    m_Tracking = true;
    // Without this the next touch would start with the distance left over from the last one.
    m_PositionTrack = {};
}

} // namespace tobbin
