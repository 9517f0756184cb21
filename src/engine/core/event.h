#pragma once

#include "engine/core/guard.h"
#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace tobbin {

/// Calls its listeners in the order they were added. A handler may add or remove listeners, or destroy the event:
/// each raising works on a snapshot. A listener dies with its owner.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `handler` is any callable, or a member function of the owner.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Append({owner, &typeid(Owner), [owner, handler](Args... args) { (owner->*handler)(args...); }});
        } else {
            Append({owner, &typeid(Owner), std::move(handler)});
        }
    }

    /// Adds a listener that lasts as long as the event.
    void Add(Handler handler) { Append({nullptr, nullptr, std::move(handler)}); }

    /// Removes every listener of that owner.
    void Remove(const Tracked* owner) {
        Edit([owner](Listeners& all) {
            std::erase_if(all, [owner](const Listener& each) { return each.ownerType && each.owner.Get() == owner; });
        });
    }

    void RemoveAll() { m_listeners.reset(); }

    bool HasListeners() const {
        if (!m_listeners) return false;
        for (const Listener& listener : *m_listeners) {
            if (listener.IsAlive()) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        const auto snapshot = m_listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (!listener.IsAlive()) continue;
            Guarded(listener.ownerType ? *listener.ownerType : typeid(Event), "an event handler",
                    [&] { listener.handler(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        const std::type_info* ownerType; ///< Null for a listener with no owner.
        Handler handler;

        bool IsAlive() const { return !ownerType || owner; }
    };
    using Listeners = std::vector<Listener>;

    void Append(Listener listener) {
        Edit([&](Listeners& all) { all.push_back(std::move(listener)); });
    }

    template <class Change>
    void Edit(Change change) {
        auto copy = m_listeners ? std::make_shared<Listeners>(*m_listeners) : std::make_shared<Listeners>();
        std::erase_if(*copy, [](const Listener& each) { return !each.IsAlive(); });
        change(*copy);
        m_listeners = std::move(copy);
    }

    std::shared_ptr<const Listeners> m_listeners;
};

} // namespace tobbin
