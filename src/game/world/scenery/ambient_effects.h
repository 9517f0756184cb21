#pragma once

#include "engine/prelude.h"

// Small behaviours that make the world look alive.
namespace tobbin {

class QVManagedSceneObject;

/// Places clouds over the track.
class Clouds : public Component {
public:
    static inline Ref<Clouds> Instance;

    /// `gridPlace` counts along rows of three above `position`.
    Ref<QVManagedSceneObject> SpawnCloud(Vec3 position, Quat rotation, int gridPlace) const;

    std::vector<TemplatePtr> CloudObjects;

protected:
    void OnCreate() override { Instance = this; }
};

/// Bobs gently over its parent, after its first two seconds.
class MeshFloat : public Component {
public:
    static constexpr float Height = 0.02f;
    static constexpr float Speed = 5; ///< Radians a second.

protected:
    void Start() override;
    void Update() override;

private:
    float m_restHeight = 0;
    float m_activeTime = 0;
};

/// Scrolls a renderer's texture. The renderer is given a material of its own.
class ScrollTexture : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    float scrollSpeed = 50; ///< Lengths of the texture a second.
    float offset = 0;

protected:
    void Start() override;
    void Update() override;
};

/// Keeps a plane facing the camera.
class BillboardPlane : public Component {
public:
    bool rotated = true; ///< The plane lies flat in its own space.

protected:
    void Update() override;
};

/// Sways two values that the whole scene shares, there and back in 40 seconds.
class ShaderChange : public Component {
public:
    static inline float xVal = 0, yVal = 0;

    void StartMoving() { StartRoutine(Sway()); }

    bool Dynamic = false; ///< Otherwise the values are set once.
    bool usingY = false;

protected:
    void Start() override;

private:
    Routine Sway();

    bool m_lastUsingY = false;
};

} // namespace tobbin
