#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// On the root of "Powerups/Jetpack". The flames are switched on at a double jump, and switch themselves off.
class JetpackParticles : public Component {
public:
    Ref<Object> LeftFlame, RightFlame;
};

/// On every character: shows the jetpack of the double-jump power-up.
class JetpackController : public Component {
public:
    Ref<Object> JetpackBone;
    Ref<Object> Cape; ///< Hidden while the jetpack shows. May be absent.

    void Setup();
    void Cleanup() { m_jetpack = nullptr; }

    void ShowJetpack();
    void HideJetpack();
    bool IsActive() const { return m_isActive; }

    /// Fires the flames.
    void Jump();

private:
    void Wear(bool worn);

    Ref<Object> m_jetpack;
    Ref<JetpackParticles> m_flames;
    bool m_isActive = false;
};

} // namespace tobbin
