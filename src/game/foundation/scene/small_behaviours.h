#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

/// Switches a list of objects on and off with itself.
class EnableObjectsOnEnable : public Component {
public:
    std::vector<Ref<Object>> ObjectsToEnable;

protected:
    void OnEnable() override { SetAllActive(true); }
    void OnDisable() override { SetAllActive(false); }

private:
    void SetAllActive(bool active);
};

/// Shows one object of a list at a time, in turn.
class FlashSprite : public Component {
public:
    std::vector<Ref<Object>> ButtonsToFlashBetween;
    float TimeBetweenFlashes = 0.5f; ///< Seconds.

protected:
    void Start() override;
    void Update() override;

private:
    void ShowOnlyCurrent();

    float m_lastFlashTime = 0;
    std::size_t m_currentFrame = 0;
};

/// Gives an object the next mesh of a list every second.
class MeshFilterTest : public Component {
public:
    Ref<Object> m_baseSceneObject;
    std::vector<MeshPtr> m_MeshArray;

protected:
    void Update() override;

private:
    std::size_t m_MeshArrayIndex = 0;
    float m_Timer = 0;
};

} // namespace tobbin
