/*
 * Small components driven by their own callbacks: one passes its enabled state on to a list of
 * objects, and two step through a list on a timer and wrap round at its end.
 */
#include "game/foundation/scene/small_behaviours.h"

#include "engine/render/mesh_renderer.h"

namespace tobbin {

void EnableObjectsOnEnable::SetAllActive(bool active) {
    for (const Ref<Object>& object : ObjectsToEnable) {
        if (object) object->SetActive(active);
    }
}

void FlashSprite::Start() {
    ShowOnlyCurrent();
}

void FlashSprite::Update() {
    // The test for an empty list also protects the modulo below from a zero divisor.
    if (ButtonsToFlashBetween.empty() || Time::Now() - m_lastFlashTime <= TimeBetweenFlashes) return;
    m_lastFlashTime = Time::Now();
    m_currentFrame = (m_currentFrame + 1) % ButtonsToFlashBetween.size();
    ShowOnlyCurrent();
}

void FlashSprite::ShowOnlyCurrent() {
    for (std::size_t i = 0; i < ButtonsToFlashBetween.size(); ++i)
        ButtonsToFlashBetween[i]->SetActive(i == m_currentFrame);
}

void MeshFilterTest::Update() {
    m_Timer += Time::Delta();
    if (m_Timer < 1 || m_MeshArray.empty()) return;
    m_Timer = 0;
    // The mesh is set before the index moves on, so the first one shown is entry 0, after one
    // second.
    m_baseSceneObject->Get<MeshRenderer>()->mesh = m_MeshArray[m_MeshArrayIndex];
    m_MeshArrayIndex = (m_MeshArrayIndex + 1) % m_MeshArray.size();
}

} // namespace tobbin
