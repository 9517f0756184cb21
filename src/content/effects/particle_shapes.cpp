/*
 * Turns SVG drawings into the textures of the particle effects. ShapeTexture uses the shape's enum
 * value both as the index into the drawings and in the name of the shared resource, so the
 * drawings must keep the order of ParticleShape.
 */
#include "content/effects/particle_shapes.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"

#include <fmt/core.h>

#include <array>

namespace tobbin::content {

namespace {

/// By ParticleShape, each in a square of 64.
constexpr std::array Shapes{
    R"(<path d="M32 6 40 23 58 25 45 38 48 56 32 47 16 56 19 38 6 25 24 23Z" fill="#fff" stroke="#e8d8c8"
        stroke-width="5" stroke-linejoin="round"/>)",
    R"(<path d="M32 1Q36 28 63 32Q36 36 32 63Q28 36 1 32Q28 28 32 1Z" fill="#fff"/>)",
    R"(<g fill="#dcdcec"><circle cx="20" cy="38" r="17"/><circle cx="43" cy="39" r="18"/><circle cx="32" cy="24" r="19"/>
        </g><g fill="#fff"><circle cx="19" cy="35" r="15"/><circle cx="42" cy="35" r="16"/><circle cx="31" cy="22" r="17"/></g>)",
    R"(<circle cx="32" cy="32" r="28" fill="none" stroke="#fff" stroke-width="4"/>)",
    R"(<path d="M40 2 16 35 29 35 23 62 48 26 34 26Z" fill="#fff"/>)",
    R"(<circle cx="32" cy="32" r="28" fill="#fff"/>)",
    R"(<rect x="8" y="19" width="48" height="26" rx="4" fill="#fff"/>)",
    R"(<path d="M32 1 38 19 54 9 46 26 63 32 46 38 55 55 38 46 32 63 26 46 9 55 18 38 1 32 18 26 10 9 26 19Z" fill="#fff"/>)",
};

} // namespace

TexturePtr ShapeTexture(ParticleShape shape) {
    const auto index = static_cast<std::size_t>(shape);
    // Ring, for instance, has index 3 and is shared as "Effects/Shape 3".
    return Resources::Shared(fmt::format("Effects/Shape {}", index), [&] {
        constexpr const char* Frame = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">{}</svg>)";
        // The drawing's 64 units are rendered at 128 pixels, twice the size. at() throws for a
        // shape that has no drawing.
        return Texture::FromSvg(fmt::format(Frame, Shapes.at(index)), 128, 128);
    });
}

} // namespace tobbin::content
