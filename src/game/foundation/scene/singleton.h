#pragma once

#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "game/foundation/qv_debug.h"

namespace tobbin {

/// The base of a component of which there is only one: `class Foo : public Singleton<Foo>`.
/// A second copy destroys its own object. Subclasses set up in Constructor, not in OnCreate.
template <class T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): another base may stand between this one and T.
class Singleton : public Component {
public:
    /// The one in the scene, active or not, or else a new one. Once the app is quitting it makes none, and may be null.
    static Ref<T> Instance() {
        if (s_instance || s_quitting) return s_instance;

        const auto candidates = FindComponents<T>(true);
        if (candidates.empty()) {
            s_instance = Object::Create(TypeName(typeid(T))).template Add<T>();
            return s_instance;
        }
        s_instance = candidates.front();
        for (const Ref<T>& candidate : candidates) {
            if (candidate != s_instance) candidate->Self().Destroy();
        }
        return s_instance;
    }

    static bool InstanceExists() { return static_cast<bool>(s_instance); }
    static bool Quitting() { return s_quitting; }

protected:
    /// Runs once, when the one instance is first live.
    virtual void Constructor() {}

    void OnEnable() override {
        if (std::exchange(m_hasRegistered, true)) return;
        if (s_instance && s_instance.Get() != this) {
            Self().Destroy();
            return;
        }
        s_instance = static_cast<T*>(this);
        Self().SetName(TypeName(typeid(T)));
        QVUtils::EditorDebug::Log("Created Singleton: {0}", Self().Name());
        Constructor();
    }

    void OnAppQuit() override { s_quitting = Engine::IsQuitting(); }

private:
    static inline Ref<T> s_instance;
    static inline bool s_quitting = false;

    bool m_hasRegistered = false;
};

} // namespace tobbin
