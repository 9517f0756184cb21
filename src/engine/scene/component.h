#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <functional>
#include <string_view>

namespace tobbin {

class Collider;
class Object;

/// A behaviour or a property of a scene object. Made with Object::Add.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// The object that carries it. Not to be called from a constructor: use OnCreate.
    Object& Self() const { return *m_object; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return m_live; }

    /// Removes this component, but not its object, at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It stops when the object is deactivated or destroyed, and does not
    /// start at all on an inactive object. Disabling the component does not stop it.
    RoutineHandle StartRoutine(Routine routine);

    /// Calls `action` after so many seconds of game time; a routine like any other.
    RoutineHandle After(float seconds, std::function<void()> action);

    /// A routine that stops itself runs on to its next wait. A null handle does nothing.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

protected:
    /// Once, active or not: when the scene or template that holds it has been built, or at once if added later.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before its first Update.
    virtual void Start() {}

    // Each frame while live, in order of creation. The defaults take the component off that step's list, so an
    // override must not call them.
    virtual void Update();
    virtual void Animate();
    virtual void LateUpdate();
    virtual void OnPostRender(); ///< The place for Lines.
    virtual void OnGui();        ///< The place for the immediate-mode GUI.

    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Its object has a new parent, or a new place among its siblings.
    virtual void OnMovedInTree() {}

    // To every component on an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // To the live components of one object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnMouseDown() {}
    virtual void OnMessage(std::string_view /*name*/, std::string_view /*argument*/) {}

private:
    friend class Object;
    friend class Lifecycle;
    friend class Routines;

    Object* m_object = nullptr;
    std::uint64_t m_order = 0;
    std::uint8_t m_unusedSteps = 0; ///< A bit for each per-frame step that it does not override.
    std::uint8_t m_listedSteps = 0;
    bool m_enabled = true;
    bool m_live = false;
    bool m_created = false;
    bool m_started = false;
    bool m_destroyed = false;
    bool m_hasRoutines = false;
};

/// A component with a colour that tweens and clips can drive.
class Tinted : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

private:
    Color m_color;
};

} // namespace tobbin
