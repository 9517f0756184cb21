#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// The base of something that can be asked to open before it exists: the first one made then opens itself.
template <class T>
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): another base may stand between this one and T.
class SceneObjectActivator : public Component {
public:
    /// With `showNow`, the request reaches only those that exist at this moment.
    static void Activate(bool showNow = false) {
        if (!showNow) s_pending = true;
        OnOpenInvoke()();
    }

protected:
    /// An override calls this too.
    virtual void Open() { s_pending = false; }

    void OnCreate() override {
        OnOpenInvoke().Add(this, [this] { Open(); });
        if (s_pending) Open();
    }

private:
    static Event<>& OnOpenInvoke() {
        static Event<> event;
        return event;
    }

    static inline bool s_pending = false;
};

template <class T>
class PopUpActivator : public SceneObjectActivator<T> {
    friend T;
    PopUpActivator() = default;
};

} // namespace tobbin
