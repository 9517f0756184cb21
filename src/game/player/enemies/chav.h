#pragma once

#include "engine/prelude.h"

namespace tobbin {

enum class enCellDir;
class QVManagedSceneObject;

/// A street enemy, knocked down by running into it. Its collider, tagged "Chav", and its clip "Hit" are on or under
/// its object.
class Chav : public Component {
public:
    static constexpr float Speed = 1;      ///< Walking, in units a second.
    static constexpr float SmashSpeed = 7; ///< Added to the run speed while it is flung.
    static constexpr float InitialSmashYSpeed = 2;
    static constexpr float SmashYGravity = 2;

    TemplatePtr ShadowTemplate;
    bool ChavActive = false; ///< Placed by the manager, and not yet shrunk away.

    /// Counts the hit and falls over. It cannot be hit again for half a second.
    void KillChav();

    /// Puts it in one of the five slots along the cell whose middle is at `position`.
    void OnStart(Vec3 position, enCellDir dir, int slot);

    void UpdateWalkingPosition(float dt);
    void UpdateSmashedPosition(float dt);
    void UpdateSmashedSize(float dt);

    /// Takes it out of play once it has shrunk to a tenth.
    void SetInactiveAfterSmash();

    void SetShadowAtChavPosition();
    void SetShadowOffscreen();
    void SetObjectActive() { ShowBody(true); }
    void SetObjectInactive() { ShowBody(false); }

protected:
    void OnEnable() override { SetHittable(true); }

private:
    Routine GetUp();
    void SetHittable(bool hittable);
    void ShowBody(bool shown);

    Vec3 m_runDirection = Axis::Forward;
    float m_randomSmashDirection = 0; ///< Sideways, in units a second.
    float m_smashYSpeed = InitialSmashYSpeed;
    float m_SmashTime = 0;
    float m_SmashScale = 1;
    Ref<QVManagedSceneObject> m_ShadowObject; ///< From the shadows' pool while the enemy is in play.
};

} // namespace tobbin
