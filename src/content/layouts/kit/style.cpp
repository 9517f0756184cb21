/*
 * Turns tones into colours and small SVG drawings into sprites. The drawn shapes go through Shape,
 * which shares them by name, while icons are read from the assets and shared by name and drawn
 * size. Slab, Box and FadingFill supply the SVG that several shapes have in common. Plain shapes
 * are white so that widgets can tint them, while buttons, cards and backdrops carry their own
 * colours.
 */
#include "content/layouts/kit/style.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "platform/assets.h"

#include <array>

namespace tobbin::content {
namespace {

struct ToneColors {
    std::uint32_t face, shade;
    std::uint32_t skyTop, skyBottom; ///< Of a page's backdrop.
};

// ColorsOf indexes this with the enum's value, so the rows must keep the order of Tone. A row left
// out still compiles and reads as zeros, which is black.
constexpr std::array<ToneColors, 10> Tones{{
    {0x5fd84a, 0x2fa236, 0x3fcf8e, 0x1f86b8}, // Green
    {0x3db4ff, 0x1f7fd6, 0x3d9bff, 0x7a4fe0}, // Blue
    {0xff5d6c, 0xd02f4a, 0xff7a6b, 0xb8358a}, // Red
    {0xa06eff, 0x7043d8, 0x9a62ff, 0x4433a8}, // Purple
    {0xffcb33, 0xe8941a, 0xffc43d, 0xf2683c}, // Gold
    {0xff9838, 0xdb641c, 0xffa043, 0xe0457b}, // Orange
    {0x2ed6c4, 0x159c9c, 0x2ccfc4, 0x3566d6}, // Teal
    {0xff70bd, 0xd63d96, 0xff7ec4, 0x8a45dc}, // Pink
    {0xb4b1cc, 0x8582a6, 0x9da3c8, 0x585a8c}, // Grey
    {0x57519c, 0x3a3574, 0x3e3a8c, 0x1c1940}, // Night
}};

const ToneColors& ColorsOf(Tone tone) {
    return Tones[static_cast<std::size_t>(tone)];
}

/// A sprite of `size` canvas units, whose SVG body is drawn in the same units.
SpritePtr Shape(const std::string& name, Vec2 size, Insets border, std::string_view body) {
    // The name is the key, so whatever changes the drawing must be part of it, as the radius is in
    // "Rounded23". Otherwise two different drawings would share one entry.
    return Resources::Shared("Ui/" + name, [&] {
        std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                      R"(viewBox="0 0 {0} {1}">{2}</svg>)",
                                      size.x, size.y, body);
        return Sprite::FromSvg(name, std::move(svg), size, border);
    });
}

std::string Box(float x, float y, float width, float height, float radius, std::uint32_t rgb, float opacity = 1) {
    // Six digits with leading zeros, since a shorter hex number would be a different colour or
    // none in SVG.
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="#{:06x}" opacity="{}"/>)", x, y,
                       width, height, radius, rgb, opacity);
}

constexpr std::uint32_t InkRgb = 0x23204a;
constexpr std::uint32_t WhiteRgb = 0xffffff;

/// An outlined slab, 96 units square, whose face stands on a lip.
std::string Slab(float radius, float lip, std::uint32_t face, std::uint32_t shade) {
    // Painted from back to front: outline, shade, face. With a lip of 9 the face ends at y 83 and
    // the shade shows from there to 92. The inner radius is 4 less, to keep the outline even round
    // the corners.
    return Box(0, 0, 96, 96, radius, InkRgb) + Box(4, 4, 88, 88, radius - 4, shade) +
           Box(4, 4, 88, 88 - lip, radius - 4, face);
}

std::string FadingFill(float solidUpTo) {
    // Fits drawings 256 units square, and the shape that uses it must fill with url(#fade). White
    // is solid up to the given share of the radius, at 0.4 by 0.6 of it, and gone at the rim.
    return fmt::format(R"(<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">)"
                       R"(<stop offset="{}" stop-color="#fff"/><stop offset="0.6" stop-color="#fff" )"
                       R"(stop-opacity="0.4"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>)",
                       solidUpTo);
}

} // namespace

Color ToneColor(Tone tone) {
    return Color::Hex(ColorsOf(tone).face);
}

Color ToneShade(Tone tone) {
    return Color::Hex(ColorsOf(tone).shade);
}

SpritePtr IconSprite(std::string_view name, float size) {
    // Three drawn sizes serve all requests, so icons of 50 and 54 share the 56 drawing. Up to 140
    // takes 104, and anything larger takes 224.
    const float drawnSize = size <= 64 ? 56 : size <= 140 ? 104 : 224;
    return Resources::Shared(fmt::format("Ui/Icons/{}/{}", name, drawnSize), [&]() -> SpritePtr {
        std::optional<std::string> svg = Assets::Read(fmt::format("icons/{}.svg", name));
        if (svg) return Sprite::FromSvg(std::string(name), std::move(*svg), Vec2(drawnSize));
        Log::Error("There is no icon named \"{}\"", name);
        // A missing icon is logged and gets a disc, so the layout still has a sprite to show.
        // DiscSprite goes through Resources::Shared itself, so that call has to allow nesting.
        return DiscSprite();
    });
}

SpritePtr ButtonSprite(Tone tone) {
    const ToneColors& colors = ColorsOf(tone);
    // The gloss runs from y 9 to 33, just inside the top border of 34, so a taller button does not
    // stretch it.
    return Shape(fmt::format("Button{}", static_cast<int>(tone)), Vec2(96), {26, 34, 26, 32},
                 Slab(24, 9, colors.face, colors.shade) + Box(11, 9, 74, 24, 12, WhiteRgb, 0.3f));
}

SpritePtr CardSprite() {
    // The bottom border is 8 deeper than the others to take in the lip of 8.
    return Shape("Card", Vec2(96), {30, 30, 30, 38}, Slab(28, 8, 0xfff6e3, 0xe6d2ae));
}

SpritePtr BackdropSprite(Tone tone) {
    const ToneColors& colors = ColorsOf(tone);
    // The rectangle overhangs the drawing by 2 on all sides, which keeps soft edges out of the
    // sprite. Four units of width are enough, as the colour changes only downwards.
    return Shape(fmt::format("Backdrop{}", static_cast<int>(tone)), {4, 128}, {},
                 fmt::format(R"(<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="128">)"
                             R"(<stop offset="0" stop-color="#{:06x}"/><stop offset="1" stop-color="#{:06x}"/>)"
                             R"svg(</linearGradient><rect x="-2" y="-2" width="8" height="132" fill="url(#sky)"/>)svg",
                             colors.skyTop, colors.skyBottom));
}

SpritePtr RoundedSprite(int radius) {
    const auto corner = static_cast<float>(radius);
    // Two corners and 4 straight units between them to stretch: a radius of 23 gives a side of 50.
    const float side = 2 * corner + 4;
    return Shape(fmt::format("Rounded{}", radius), Vec2(side), Insets::All(corner),
                 Box(0, 0, side, side, corner, WhiteRgb));
}

SpritePtr OutlinedSprite(int radius) {
    const auto corner = static_cast<float>(radius);
    const float side = 2 * corner + 4;
    // The inner box is inset by 4 and its radius is 4 less, so the given radius must be above 4.
    // For 21 the side is 46 and the inner box 38 with a radius of 17.
    return Shape(fmt::format("Outlined{}", radius), Vec2(side), Insets::All(corner),
                 Box(0, 0, side, side, corner, InkRgb) + Box(4, 4, side - 8, side - 8, corner - 4, WhiteRgb));
}

SpritePtr CutoutSprite() {
    // The even-odd rule leaves the inner rounded square open. That runs from 1 to 63 with a radius
    // of 29, so its corners end at 30, exactly the border, and do not stretch.
    return Shape("Cutout", Vec2(64), Insets::All(30),
                 R"(<path fill="#fff" fill-rule="evenodd" d="M-2-2H66V66H-2Z M30 1H34A29 29 0 0 1 63 30V34)"
                 R"(A29 29 0 0 1 34 63H30A29 29 0 0 1 1 34V30A29 29 0 0 1 30 1Z"/>)");
}

SpritePtr DiscSprite() {
    return Shape("Disc", Vec2(128), {}, R"(<circle cx="64" cy="64" r="63" fill="#fff"/>)");
}

SpritePtr RingSprite() {
    // The stroke reaches 10 to either side of the radius of 69, from 59 to 79, and so stays inside
    // the half size of 80.
    return Shape("Ring", Vec2(160), {},
                 R"(<circle cx="80" cy="80" r="69" fill="none" stroke="#fff" stroke-width="20"/>)");
}

SpritePtr GlowSprite() {
    return Shape("Glow", Vec2(256), {},
                 FadingFill(0.1f) + R"svg(<circle cx="128" cy="128" r="128" fill="url(#fade)"/>)svg");
}

SpritePtr RaysSprite() {
    constexpr int RayCount = 12;
    const auto rimPoint = [](int step) {
        // A step is 15 degrees. A ray spans steps 2n to 2n + 1, so ray 1 covers 30 to 45 degrees
        // and an equal gap follows.
        const float angle = Pi * static_cast<float>(step) / RayCount;
        return fmt::format("L{:.1f} {:.1f}", 128 + 128 * std::cos(angle), 128 + 128 * std::sin(angle));
    };
    std::string path;
    for (int ray = 0; ray < RayCount; ++ray) path += "M128 128" + rimPoint(2 * ray) + rimPoint(2 * ray + 1) + "Z";
    return Shape("Rays", Vec2(256), {}, FadingFill(0.2f) + R"svg(<path fill="url(#fade)" d=")svg" + path + R"("/>)");
}

SpritePtr StarSprite() {
    // The stroke with round joins softens the points and adds 6 units around the path, so the tip
    // at y 12 reaches y 6.
    return Shape("Star", Vec2(100), {},
                 R"(<path d="M50 12 61 37 88 40 68 59 73 86 50 72 27 86 32 59 12 40 39 37Z" fill="#fff" )"
                 R"(stroke="#fff" stroke-width="12" stroke-linejoin="round"/>)");
}

} // namespace tobbin::content
