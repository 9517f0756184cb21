#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// On every character: runs the one-crash shield, which the player sees as the hoverboard, and shows the magnet helmet.
class HelmetController : public Component {
public:
    Ref<Object> HelmetBone;
    Ref<Object> HatHair; ///< Hidden while a helmet covers it. May be absent.

    /// Puts both models on the head, hidden.
    virtual void Setup(Object& helmet, Object& magnetHelmet);

    /// Spends a board and starts the shield. False when there is none, or the shield is already up.
    bool ShowHelmet();

    /// A free shield, as long as the character's flying time.
    void ShowHelmetForMegaRamp();
    void HideHelmet();

    /// True when the shield has just run out. Its time stands still in flight.
    bool UpdateHelmet(float dT);
    bool IsActive() const { return m_isActive; }

    void ShowMagnetHelmet();
    void HideMagnetHelmet();
    bool IsMagnetActive() const { return m_isMagnetActive; }

private:
    void RaiseShield(float seconds);

    Ref<Object> m_helmet, m_magnetHelmet;
    bool m_isActive = false;
    bool m_isMagnetActive = false;
};

/// For a character that carries something which is never shown in play.
class HelmetControllerFootballer : public HelmetController {
public:
    Ref<Object> OptionalItemToDisable;

    /// Hides the item of a model that has one.
    static void HideOptionalItem(const Object& model);

    void Setup(Object& helmet, Object& magnetHelmet) override;
};

} // namespace tobbin
