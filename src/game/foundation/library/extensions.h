#pragma once

#include "engine/prelude.h"
#include "game/foundation/qv_debug.h"
#include "game/foundation/text/json_records.h"

#include <string>
#include <string_view>
#include <vector>

// Small routines on colours, materials, objects and lists.
namespace tobbin::Extensions {

/// From "RRGGBB" or "RRGGBBAA"; white for a text of another length. Throws std::invalid_argument for other digits.
Color Hex(std::string_view hex);

constexpr Color Inverse(Color color, float alpha) {
    return {1 - color.r, 1 - color.g, 1 - color.b, alpha};
}
constexpr Color Inverse(Color color) {
    return Inverse(color, color.a);
}

/// Everything but the name.
void CopyMaterial(Material& material, const Material& toCopy);

/// A sprite always covers the whole of its texture.
TexturePtr TextureFromSprite(const Sprite& sprite);

/// The direct children, from the last to the first.
std::vector<Ref<Object>> AllChildren(const Object& parent, bool includeInactive);

template <class T>
std::vector<Ref<T>> AllChildrenOfType(const Object& parent, bool includeInactive) {
    std::vector<Ref<T>> components;
    for (const Ref<Object>& child : AllChildren(parent, includeInactive)) {
        if (const Ref<T> component = child->Get<T>()) components.push_back(component);
    }
    return components;
}

/// Throws std::out_of_range for an empty list.
template <class List>
auto& GetRandom(List& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
std::vector<T> CreateArrayWithDefault(std::size_t length, const T& value) {
    return std::vector<T>(length, value);
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}

/// Throws std::invalid_argument for a text that is no number.
float FloatForeignCharacterParse(std::string_view text);

} // namespace tobbin::Extensions

namespace tobbin::QVUtils {

namespace Events {
using BindableFloatEvent = Event<float>;
using BindableDoubleEvent = Event<double>;
} // namespace Events

class Generic {
public:
    enum class UpdateMode { Normal, AnimatePhysics, UnscaledTime };
    static constexpr int Platform = 0;

    /// For an enumeration that counts up from 0 to `last`.
    template <class Enum>
    static std::vector<Enum> GetEnumValues(Enum last) {
        std::vector<Enum> values;
        for (int value = 0; value <= static_cast<int>(last); ++value) values.push_back(static_cast<Enum>(value));
        return values;
    }

    /// "01h02m05s". Whole days are dropped.
    static std::string SecondsToTimeFormat(double seconds);

    // The direct children only.
    static void SetLayer(const Object& parent, int layer);
    static void DestroyChildren(Ref<Object> parent);

    /// Undoes JSON's escaping of slashes.
    static std::string FixURL(std::string_view url);
    static float GetDT(UpdateMode mode);

    template <JsonRecord T>
    static void PrintObject(const T& record) {
        EditorDebug::Log("Contents of type {0}:\n{1}", TypeName(typeid(T)), ToJsonText(record));
    }

    /// Fills `member` from the object unless it is set already.
    template <class T>
    static Ref<T> GetComponentOfType(const Object& item, Ref<T>& member) {
        if (!member) member = item.Get<T>();
        return member;
    }
};

class QVMaths {
public:
    template <class Vector>
    static Vector Abs(Vector vector) {
        return glm::abs(vector);
    }

    /// `t` is not clamped.
    static constexpr float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

    /// Between two numbers or vectors, with the curve applied `count` times, and at least once.
    template <class T>
    static T SmootherStep(T from, T to, float t, int count = 1) {
        for (int i = 0; i < std::max(count, 1); ++i) t = SmootherStep(t);
        return from + (to - from) * t;
    }

    static float PowerClamp(float t, float power) { return std::pow(Clamp01(t), power); }
    static float PowerClampMinus1(float t, float power) { return Clamp01(1 - PowerClamp(t, power)); }
    static bool RandomFiftyFifty() { return Random::Range(0, 2) == 0; }
};

} // namespace tobbin::QVUtils
