#pragma once

#include "engine/core/input.h"
#include "engine/prelude.h"
#include "game/player/input/swipe.h"

#include <vector>

namespace tobbin {

/// Turns the first finger, and the keys that stand in for it, into swipes and taps. Each is raised in the frame in
/// which it is recognised.
class InputManager : public Component {
public:
    static inline Ref<InputManager> Instance;

    Event<const Touch&> TouchBegin, TouchMoved, TouchEnded, TouchTap, TouchDoubleTap;
    Event<SwipeDirection> TouchSwipe;
    Event<> BoardKeyPressed;

    /// True measures swipes in pixels; false leaves them to the SwipeController.
    bool useSwipeMethod1 = true;

    /// The arrow keys and WASD swipe, and Space asks for the hoverboard.
    bool useKeyboard = true;

    // Pixels that a finger must exceed.
    float MinXSwipeDelta = 20;
    float MinYSwipeDelta = 20;

    // Each raises its event.
    virtual void OnTouchBegin(const Touch& touch) { TouchBegin(touch); }
    virtual void OnTouchMoved(const Touch& touch) { TouchMoved(touch); }
    virtual void OnTouchEnded(const Touch& touch) { TouchEnded(touch); }
    virtual void OnTouchSwipe(SwipeDirection direction) { TouchSwipe(direction); }
    virtual void OnTouchTap(const Touch& touch) { TouchTap(touch); }
    virtual void OnTouchDoubleTap(const Touch& touch) { TouchDoubleTap(touch); }

    /// The swipe that so many pixels of movement make. A tie goes to the vertical.
    SwipeDirection DetectSwipe(Vec2 movement) const;

    /// Takes the oldest swipe that has not been raised yet; None when there is none.
    SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return static_cast<int>(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }

    /// True once for each double tap.
    bool HasDoubleTapped() { return std::exchange(m_HasDoubleTapped, false); }

    /// Lets the finger swipe again.
    void ResetTracking();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    const Touch* FirstFinger() const;
    void RecogniseByPixels();
    void RecogniseByWorldDistance();
    void CountTaps(const Touch& touch);
    void RaiseDoubleTap(const Touch& touch);
    void ReadKeyboard();

    SwipeController m_swipeController;
    std::vector<SwipeDirection> m_SwipeQueue;
    Vec2 m_PositionTrack;   ///< How far the finger has moved, in pixels.
    bool m_Tracking = true; ///< One touch makes one swipe at most.
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0;

    int m_tapCount = 0; ///< Of touches that followed each other quickly on one spot.
    float m_lastTapTime = 0;
    Vec2 m_lastTapPosition;
};

} // namespace tobbin
