#pragma once

#include <cstdint>

namespace tobbin {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed = 1) : m_state(seed) {}

    constexpr std::uint32_t Next() {
        std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
    }

    /// From 0 up to, but not including, 1.
    constexpr float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
    constexpr float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From min to max, both ends possible.
    constexpr float RangeInclusive(float min, float max) {
        constexpr float Highest = (1 << 24) - 1;
        return min + (max - min) * (static_cast<float>(Next() >> 8) / Highest);
    }

    /// From min up to, but not including, max; min when the range is empty.
    constexpr int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>((span * Next()) >> 32));
    }

private:
    std::uint64_t m_state;
};

/// The game's one stream of random numbers. Looks that decide nothing use a RandomSource of their own.
class Random {
public:
    static void Seed(std::uint64_t seed) { s_source = RandomSource(seed); }
    static float Value() { return s_source.Value(); }
    static float Range(float min, float max) { return s_source.Range(min, max); }
    static float RangeInclusive(float min, float max) { return s_source.RangeInclusive(min, max); }
    static int Range(int min, int max) { return s_source.Range(min, max); }

private:
    static inline RandomSource s_source{1};
};

} // namespace tobbin
