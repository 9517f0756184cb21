#pragma once

/// The layers that the track is built on. Rays pick what they meet by these.
namespace tobbin::Layers {

inline constexpr int Default = 0; ///< Whatever is crashed into.
inline constexpr int UI = 9;
inline constexpr int Breakable = 13;
inline constexpr int Walkable = 14;
inline constexpr int Slidable = 15; ///< Passed by sliding, crashed into otherwise.
inline constexpr int Spring = 16;
inline constexpr int Ramp = 17;
inline constexpr int GrindSide = 18;
inline constexpr int Grind = 19;
inline constexpr int GrindTrigger = 21;
inline constexpr int SlideStart = 25;

/// The mask of these layers.
template <class... Layer>
constexpr int Only(Layer... layers) {
    return (0 | ... | (1 << layers));
}

/// The mask of every other layer.
template <class... Layer>
constexpr int AllBut(Layer... layers) {
    return ~Only(layers...);
}

} // namespace tobbin::Layers
