#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Lays a UI root out for a screen of one fixed height, whatever the device.
class WidgetResolutionManager : public Component {
public:
    static constexpr float ManualHeight = 1133;

protected:
    void OnCreate() override;
};

// These only mark an object of the scene.
class CutsceneAnimationObject : public Component {};
class GameTextValues : public Component {};
class TrackManager : public Component {};

} // namespace tobbin
