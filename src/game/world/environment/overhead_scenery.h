#pragma once

#include "engine/scene/component.h"

namespace tobbin {

/// A gantry, arch or banner over the track, which turns see-through when the camera is about to pass through it.
class OverheadScenery : public Component {
public:
    /// One to slide under is in the way at any height, but stays solid until the runner has passed it.
    bool isSlidUnder = false;

    void Update() override;
};

} // namespace tobbin
