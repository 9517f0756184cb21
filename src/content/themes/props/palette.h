#pragma once

#include "content/kit/paint.h"

#include <iterator>

// The colours that every theme has in common.
namespace tobbin::content::Hue {

inline constexpr Paint Ink = 0x2b2850;
inline constexpr Paint White = 0xfffaf0;
inline constexpr Paint Cream = 0xffefcf;
inline constexpr Paint Steel = 0xb8c2d8;
inline constexpr Paint Iron = 0x4a4f72;
inline constexpr Paint Wood = 0xc58a4e;
inline constexpr Paint Bark = 0x8a5636;
inline constexpr Paint Red = 0xf5404a;
inline constexpr Paint Orange = 0xff8f26;
inline constexpr Paint Yellow = 0xffd233;
inline constexpr Paint Green = 0x3fc463;
inline constexpr Paint Teal = 0x1fc2b5;
inline constexpr Paint Blue = 0x2f8ff5;
inline constexpr Paint Purple = 0x9460f0;
inline constexpr Paint Pink = 0xff78b0;
inline constexpr Paint Leaf = Gradient(0x2f9a48, 0x9be455);
inline constexpr Paint Glass = Glow(Gradient(0x2c4f9e, 0x8fd4ff), 0.6f);
inline constexpr Paint Lamplight = Glow(0xfff0b0);

inline constexpr Paint Festive[] = {Red, Yellow, Teal, Orange, Blue, Pink, Green};

} // namespace tobbin::content::Hue

namespace tobbin::content {

/// The entry of a list at any index from 0 up, going round again past its end.
template <class List>
constexpr const auto& Cycle(const List& list, int index) {
    return std::begin(list)[static_cast<std::size_t>(index) % std::size(list)];
}

} // namespace tobbin::content
