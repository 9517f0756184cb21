#pragma once

#include "engine/core/guard.h"
#include "engine/ui/controls.h"

#include <algorithm>
#include <functional>
#include <typeinfo>
#include <vector>

namespace tobbin {

class ButtonEventHandler;

/// The subscribers of a relay, called in the order they subscribed. A member function may subscribe more than once;
/// each removal takes away its latest subscription only. A subscriber dies with its owner.
class TouchUpInsideEvent {
public:
    template <class Owner>
    using Method = void (Owner::*)(ButtonEventHandler&);

    template <class Owner>
    void Add(Owner& owner, Method<Owner> method) {
        m_subscribers.push_back(
            {&owner, &owner, &typeid(Owner), [&owner, method](ButtonEventHandler& sender) { (owner.*method)(sender); },
             [method](const void* other) { return *static_cast<const Method<Owner>*>(other) == method; }});
    }

    template <class Owner>
    void Remove(Owner& owner, Method<Owner> method) {
        const auto latest = std::find_if(m_subscribers.rbegin(), m_subscribers.rend(), [&](const Subscriber& each) {
            return each.ownerKey == &owner && *each.ownerType == typeid(Owner) && each.isMethod(&method);
        });
        if (latest != m_subscribers.rend()) m_subscribers.erase(std::next(latest).base());
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(m_subscribers, [](const Subscriber& each) { return !!each.owner; });
    }

    void operator()(ButtonEventHandler& sender) const {
        const std::vector<Subscriber> snapshot = m_subscribers; // A subscriber may add or remove others.
        for (const Subscriber& each : snapshot) {
            if (each.owner) Guarded(*each.ownerType, "a button relay", [&] { each.call(sender); });
        }
    }

private:
    struct Subscriber {
        Ref<const Tracked> owner;
        const void* ownerKey; ///< Only compared.
        const std::type_info* ownerType;
        std::function<void(ButtonEventHandler&)> call;
        std::function<bool(const void*)> isMethod; ///< Given a `Method<Owner>` of the same owner type.
    };

    std::vector<Subscriber> m_subscribers;
};

/// Relays the clicks on its object to subscribers, with itself as the sender.
class ButtonEventHandler : public ui::Control {
public:
    TouchUpInsideEvent onTouchUpInside;

    virtual void OnTouchUpInside() {
        if (onTouchUpInside.HasSubscribers()) onTouchUpInside(*this);
    }
    void OnClick() override { OnTouchUpInside(); }
};

} // namespace tobbin
