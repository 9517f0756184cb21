#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace tobbin {

/// Thrown by using a Ref that reads as null.
struct NullRefError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The base of whatever a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void ThrowNull(const std::type_info& refType);

    /// By slot; a slot's generation moves on when its holder dies. Slot 0 is never handed out and never matches.
    static const std::uint32_t* s_generations;
    std::uint32_t m_slot;
};

/// A weak handle: it reads as null once its target is gone, and using it then throws. T may be incomplete.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : m_target(target) {
        if (!target) return;
        m_slot = static_cast<const Tracked*>(target)->m_slot;
        m_generation = Tracked::s_generations[m_slot];
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return Tracked::s_generations[m_slot] == m_generation ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Tracked::ThrowNull(typeid(Ref));
        return *target;
    }

    /// Null unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_target = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

} // namespace tobbin
