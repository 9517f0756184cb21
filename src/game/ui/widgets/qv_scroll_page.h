#pragma once

#include "engine/prelude.h"

#include <optional>
#include <vector>

namespace tobbin {

/// Pages sideways through objects in the world: they follow a drag, coast after a flick, snap to the nearest, and can
/// be tapped. Lengths are world units and times seconds.
class QVScrollPage : public Component {
public:
    void MoveToIndex(int index, bool animated);

    virtual void NearestObjectChanged(Object& page, int index) { nearestObjectChanged(page, index); }
    virtual void ObjectSelected(Object& page, int index) { objectSelected(page, index); }

    Event<Object&, int> nearestObjectChanged, objectSelected;

    std::vector<Ref<Object>> selectableObjects;
    Ref<BoxCollider> draggableRegion; ///< A touch must start on it.
    bool EnableScroll = true;
    float objSpacing = 2.8f;
    float distanceToScroll = 0.1f; ///< A touch that moves this far, or is held for `timeToScroll`, is no tap.
    float timeToScroll = 1;
    float swipeResistance = 50;
    float speedBeforeSnap = 0.02f; ///< In units a frame.
    float maxOverScroll = 2;
    float animationTime = 0.5f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Drag {
        bool touchAccepted = false, touchHasScrolled = false;
        float touchTimeBegun = 0, previousLayerXPos = 0;
        float originX = 0, lastX = 0; ///< Of the finger.
        Vec2 lastPixel;
    };

    void LayOut();
    void FollowTouch(Vec2 pixel);
    void EndTouch();
    void Coast();
    void SnapTo(int index);
    void AdvanceSnap();
    int NearestPage() const;
    float XThatShows(int index) const { return -selectableObjects.at(index)->LocalPosition().x; }
    float LastPageX() const { return XThatShows(static_cast<int>(selectableObjects.size()) - 1); }
    float X() const { return Self().LocalPosition().x; }
    void SetX(float x);

    std::optional<Drag> m_drag;
    bool hasStarted = false;
    bool autoScrollActive = false;
    float lastSwipeSpeed = 0;
    float animationOriginXPosition = 0, targetXPosition = 0, animateTimePlayed = Infinity;
    float onEnableTime = 0;
    int previousClosestObj = 0;
};

} // namespace tobbin
