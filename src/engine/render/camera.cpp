/*
 * Turns a camera's pose, its settings and the screen's shape into view and projection matrices,
 * and uses them to convert between world points and pixels. It also keeps the list of enabled
 * cameras, whose front is the main one.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tobbin {

namespace {

std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Ref<Camera> Camera::Main() {
    // While a scene's components are being created, none is live yet.
    return All().empty() ? FindComponent<Camera>() : All().front();
}

std::span<Camera* const> Camera::All() {
    return LiveCameras();
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate of a unit rotation is its inverse. Points are moved first and then turned; the
    // object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Self().Rotation())), -Self().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographicSize > 0) {
        const float halfWidth = orthographicSize * Screen::Aspect();
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
    }
    // With narrowestAspect at 1.5 on a square screen, the half angle's tangent grows by 1.5, so 60
    // degrees becomes about 82 and the sides stay in view. At 0 nothing widens.
    const float widening = std::max(1.0f, narrowestAspect / Screen::Aspect());
    const float angle = 2 * std::atan(std::tan(fieldOfView * DegToRad / 2) * widening);
    return glm::perspective(angle, Screen::Aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(point, 1);
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(),
            glm::dot(point - Self().Position(), Self().Forward())};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Mat4 projection = ProjectionMatrix();
    // Undoes the projection's scaling, giving sideways offsets at depth 1 in perspective, or plain
    // lengths when orthographic.
    const Vec2 slope = (pixel / Screen::Size() * 2.0f - 1.0f) / Vec2(projection[0].x, projection[1].y);
    if (orthographicSize > 0) return {Self().Position() + Self().Rotation() * Vec3(slope, 0), Self().Forward()};
    return {Self().Position(), Self().Rotation() * glm::normalize(Vec3(slope, 1))};
}

void Camera::OnEnable() {
    LiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(LiveCameras(), this);
}

} // namespace tobbin
