#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

// Values that live in the settings store and are used like variables: `Coins += 5; int coins = Coins;`.
// Reading or writing one is a lookup in memory. Where a template must deduce the type, as in fmt::format or
// std::min, call Get().
namespace tobbin {

/// The operators of a value that `Derived` reads with Get and writes with Set.
template <class Derived, class T>
class Property {
public:
    operator T() const { return static_cast<const Derived&>(*this).Get(); }
    void operator=(T value) { static_cast<Derived&>(*this).Set(value); }
    void operator+=(T amount) { Add(amount); }
    void operator-=(T amount) { Add(-static_cast<double>(amount)); }
    void operator++() { *this += 1; }
    void operator--() { *this -= 1; }
    void operator++(int) { *this += 1; }
    void operator--(int) { *this -= 1; }

private:
    friend Derived;
    constexpr Property() = default;
    Property(const Property&) = delete;

    /// A lifetime counter stops at the end of its range instead of wrapping round.
    void Add(double amount) {
        using Limits = std::numeric_limits<T>;
        *this = static_cast<T>(std::clamp<double>(static_cast<T>(*this) + amount, Limits::lowest(), Limits::max()));
    }
};

/// When a write reaches the disk.
enum class Saves { Soon, AtOnce };

/// A plain int or float.
template <class T>
class Stored : public Property<Stored<T>, T> {
public:
    constexpr explicit Stored(std::string_view key, T fallback = {}, Saves saves = Saves::Soon)
        : m_key(key), m_fallback(fallback), m_saves(saves) {}

    T Get() const;
    void Set(T value);
    using Property<Stored, T>::operator=;

private:
    std::string_view m_key;
    T m_fallback;
    Saves m_saves;
};

/// An int that reads as its fallback once it has been edited by hand, or a flag under a scrambled key.
template <class T>
class Protected : public Property<Protected<T>, T> {
public:
    constexpr explicit Protected(std::string_view key, T fallback = {}, Saves saves = Saves::Soon)
        : m_key(key), m_fallback(fallback), m_saves(saves) {}

    T Get() const;
    void Set(T value);
    using Property<Protected, T>::operator=;

private:
    std::string_view m_key;
    T m_fallback;
    Saves m_saves;
};

/// A stored or protected value that is read once and then answered from memory.
template <template <class> class Kind, class T>
class Cached : public Property<Cached<Kind, T>, T> {
public:
    constexpr explicit Cached(std::string_view key) : m_source(key) {}

    T Get() const {
        if (!m_value) m_value = m_source.Get();
        return *m_value;
    }
    void Set(T value) {
        m_source.Set(value);
        m_value = value;
    }
    using Property<Cached, T>::operator=;

    void Forget() { m_value.reset(); }

private:
    Kind<T> m_source;
    mutable std::optional<T> m_value;
};

/// A plain flag, stored as 1 or 0. Anything above 0 reads as true.
class StoredFlag : public Property<StoredFlag, bool> {
public:
    constexpr explicit StoredFlag(std::string_view key) : m_number(key) {}

    bool Get() const { return m_number.Get() > 0; }
    void Set(bool flag) { m_number.Set(flag ? 1 : 0); }
    using Property::operator=;

private:
    Stored<int> m_number;
};

/// A float that is stored as an int: cut toward zero, and held within an int's range.
class StoredScore : public Property<StoredScore, float> {
public:
    constexpr explicit StoredScore(std::string_view key) : m_whole(key) {}

    float Get() const { return static_cast<float>(m_whole.Get()); }
    void Set(float value);
    using Property::operator=;

private:
    Stored<int> m_whole;
};

/// A protected flag that can only be raised. Raising it adds 1 to its family's counter, once in a profile's life.
class FirstUse : public Property<FirstUse, bool> {
public:
    constexpr FirstUse(std::string_view key, Protected<int>& counter) : m_flag(key), m_counter(&counter) {}

    bool Get() const { return m_flag.Get(); }
    void Set(bool used);
    using Property::operator=;

private:
    Protected<bool> m_flag;
    Protected<int>* m_counter;
};

/// A plain int with a key of its own for each version of the app. With no version it reads 1 and stores nothing.
class StoredPerVersion : public Property<StoredPerVersion, int> {
public:
    constexpr explicit StoredPerVersion(std::string_view keyPrefix) : m_keyPrefix(keyPrefix) {}

    int Get() const;
    void Set(int value);
    using Property::operator=;

private:
    std::string_view m_keyPrefix;
};

} // namespace tobbin
