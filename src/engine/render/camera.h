#pragma once

#include "engine/scene/component.h"

#include <span>

namespace tobbin {

/// Looks along its object's forward axis. Live cameras draw in the order they were enabled, the first over the sky.
class Camera : public Component {
public:
    /// The first live camera.
    static Ref<Camera> Main();
    static std::span<Camera* const> All();

    float fieldOfView = 60;     ///< Vertical, in degrees.
    float orthographicSize = 0; ///< Above 0, it shows twice this height with no perspective.
    float nearPlane = 0.3f;
    float farPlane = 200;
    std::int32_t layers = ~0;        ///< A bit for each layer that it draws.
    Color background = Color::Black; ///< Seen where there is no sky.
    bool showsFogAndBend = true;
    bool sortsByDepth = false; ///< Orders blended things by depth along the view instead of by distance.

    /// On a screen narrower than this, the view widens so as to keep what a screen of this aspect shows at its sides.
    float narrowestAspect = 0;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Pixels from the bottom left corner, with the distance in front of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 pixel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tobbin
