#pragma once

#include "engine/scene/component.h"

namespace tobbin {

/// A gantry, arch or banner over the track, which turns see-through when the camera is about to pass through it.
class OverheadScenery : public Component {
public:
    void Update() override;
};

} // namespace tobbin
