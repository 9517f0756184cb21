/*
 * Draws the mystery card, prize wheel and starburst as SVG text and builds them into animated UI
 * objects. Functions ending in Svg write shapes around a middle origin, CentredSprite turns them
 * into shared sprites, and AddPicture hangs a sprite on an object. Clips address children by name,
 * so "Art", "Back", "Face" and "Beams" must read the same in the tracks as where the objects are
 * made.
 */
#include "content/effects/prizes.h"

#include "engine/animation/animation.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/graphic.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

/// A sprite whose drawing has its origin in the middle.
SpritePtr CentredSprite(const char* name, Vec2 size, std::string (*draw)()) {
    return Resources::Shared(name, [&] {
        // The translation moves the origin to the middle: a 176 by 248 card gets translate(88
        // 124), so drawings run from -88 to 88 and from -124 to 124.
        constexpr const char* Frame = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">
            <g transform="translate({} {})" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)svg";
        return Sprite::FromSvg(name, fmt::format(Frame, size.x, size.y, size.x / 2, size.y / 2, draw()), size);
    });
}

Object& AddPicture(Object& parent, std::string name, const SpritePtr& sprite, Vec2 position = {}) {
    Object& object = ui::AddRect(parent, std::move(name), sprite->size, position).Self();
    object.Add<ui::Image>(sprite).takesTouches = false;
    return object;
}

/// So many degrees anticlockwise from the top, with y running down as in SVG.
Vec2 OnCircle(float degrees, float radius) {
    return -radius * Vec2(std::sin(degrees * DegToRad), std::cos(degrees * DegToRad));
}

// The large-arc and sweep flags are both 0: the short way round, anticlockwise. So the second
// angle must be greater than the first, by less than 180 degrees.
std::string Wedge(float from, float to, float radius, std::string_view style) {
    const Vec2 a = OnCircle(from, radius), b = OnCircle(to, radius);
    return fmt::format(R"(<path d="M0 0L{:.2f} {:.2f}A{} {} 0 0 0 {:.2f} {:.2f}Z" {}/>)", a.x, a.y, radius, radius, b.x,
                       b.y, style);
}

std::string Rays(int count, float radius, std::string_view style) {
    std::string svg;
    const float step = 360 / static_cast<float>(count);
    for (int ray = 0; ray < count; ++ray) {
        // A ray fills half its step, and the first is centred on the top: ten rays are 18 degrees
        // wide with gaps of 18.
        const float middle = step * static_cast<float>(ray);
        svg += Wedge(middle - step / 4, middle + step / 4, radius, style);
    }
    return svg;
}

// The outer rectangle ends at 85 and 121, and half its stroke adds 3, which just fills the sprite.
// The question mark is one path stroked twice, 32 wide and then 20, leaving an outline of 6.
std::string CardBackSvg() {
    return R"(<rect x="-85" y="-121" width="170" height="242" rx="22" fill="#fff6e0" stroke="#23204a" stroke-width="6"/>
        <rect x="-73" y="-109" width="146" height="218" rx="13" fill="#8f52f5"/>)" +
           Rays(10, 70, R"(fill="#a877ff")") +
           R"(<path d="M-50-98l4 10 10 4-10 4-4 10-4-10-10-4 10-4ZM50 70l4 10 10 4-10 4-4 10-4-10-10-4 10-4Z" fill="#ffe27a"/>
        <g fill="none"><path d="M-27-26C-27-64 29-64 29-28C29-6 0-8 0 16" stroke="#23204a" stroke-width="32"/>
        <path d="M-27-26C-27-64 29-64 29-28C29-6 0-8 0 16" stroke="#ffd23c" stroke-width="20"/></g>
        <circle cy="52" r="15" fill="#ffd23c" stroke="#23204a" stroke-width="6"/>)";
}

std::string CardFaceSvg() {
    return R"(<rect x="-85" y="-121" width="170" height="242" rx="22" fill="#ffd23c" stroke="#23204a" stroke-width="6"/>
        <rect x="-73" y="-109" width="146" height="218" rx="13" fill="#fff6e0"/>)" +
           Rays(10, 70, R"(fill="#ffe9ad")");
}

// Comes to 240. The rim's dark ring starts at 230.5, so it covers the edge of the disc.
constexpr float DiscRadius = WheelDiameter / 2 - 30;
constexpr float SegmentDegrees = 360.0f / WheelSegments;

std::string DiscSvg() {
    // Laid anticlockwise from the top, in the order in which AddPrizeWheel numbers its segments.
    // Orange covers 0 to 45 degrees, so at rest the pointer stands on the seam between yellow and
    // orange.
    constexpr std::array<const char*, WheelSegments> Colors{"ff9a2b", "f5485a", "a05cf5", "3672f0",
                                                            "4fd0ff", "a6e84f", "2fb85e", "ffd93b"};
    std::string svg;
    for (int segment = 0; segment < WheelSegments; ++segment) {
        const float from = SegmentDegrees * static_cast<float>(segment);
        svg += Wedge(from, from + SegmentDegrees, DiscRadius,
                     fmt::format(R"(fill="#{}" stroke="#23204a" stroke-width="4")", Colors[segment]));
    }
    return svg + R"(<circle r="95" fill="#fff" fill-opacity="0.18"/>)";
}

std::string RimSvg() {
    std::string svg = R"(<g fill="none"><circle r="232" stroke="#23204a" stroke-opacity="0.2" stroke-width="14"/>
        <circle r="250" stroke="#23204a" stroke-width="39"/><circle r="250" stroke="#f59e1b" stroke-width="28"/>
        <circle r="253" stroke="#ffd23c" stroke-width="18"/></g>
        <circle r="44" fill="#ffd23c" stroke="#23204a" stroke-width="6"/>
        <path d="M0-27 8-10 26-8 13 5 16 23 0 14-16 23-13 5-26-8-8-10Z" fill="#fff" stroke="#f59e1b" stroke-width="4"/>)";
    for (int bulb = 0; bulb < 16; ++bulb) {
        const Vec2 at = OnCircle(22.5f * static_cast<float>(bulb), 250);
        svg += fmt::format(R"(<circle cx="{:.2f}" cy="{:.2f}" r="8" fill="#fff" stroke="#d9741a" stroke-width="3"/>)",
                           at.x, at.y);
    }
    return svg;
}

std::string PointerSvg() {
    return R"(<path d="M0 40-24-4A27 27 0 1 1 24-4Z" fill="#f5485a" stroke="#23204a" stroke-width="6"/>
        <circle cy="-16" r="10" fill="#fff"/>)";
}

std::string StarburstSvg() {
    // In user space the gradient fades once from the hub to radius 160, instead of being fitted to
    // each wedge's own box. The raw string needs a delimiter because its text has a bracket
    // followed by a quote.
    return R"svg(<radialGradient id="fade" cx="0" cy="0" r="160" gradientUnits="userSpaceOnUse">
        <stop offset="0" stop-color="#fff" stop-opacity="0.9"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle r="160" fill="url(#fade)" opacity="0.4"/>)svg" +
           Rays(12, 160, "fill=\"url(#fade)\"");
}

void AddCardClips(Animation& animation) {
    constexpr float EdgeOn = 0.18f; ///< Seconds into the flip.
    // Show states both because Rotate leaves the back off and the face on; a card shown again
    // would otherwise come up turned.
    const AnimationTrack backUp{"Back", Channel::Active, {{0, 1}}}, faceDown{"Face", Channel::Active, {{0, 0.0f}}};
    animation.AddClip(MakeClip({"Show",
                                0.45f,
                                false,
                                {backUp,
                                 faceDown,
                                 {"Art", Channel::Offset, {{0, Vec3(0, -520, 0)}, {0.4f, Vec3(), Ease::BackOut}}},
                                 {"Art", Channel::Rotation, {{0, Vec3(0, 0, 50)}, {0.45f, Vec3(), Ease::BackOut}}},
                                 {"Art", Channel::Scale, {{0, 0.3f}, {0.3f, 1, Ease::Out}}}}}));
    // Nothing turns in depth: Art narrows to a hundredth of its width by 0.18 seconds, the back
    // and face swap while it is too thin to see, and it widens again to 1.45 times its size.
    animation.AddClip(
        MakeClip({"Rotate",
                  0.6f,
                  false,
                  {{"Back", Channel::Active, {{0, 1}, {EdgeOn, 0.0f, Ease::Step}}},
                   {"Face", Channel::Active, {{0, 0.0f}, {EdgeOn, 1, Ease::Step}}},
                   {"Art",
                    Channel::Scale,
                    {{0, 1}, {EdgeOn, Vec3(0.01f, 1.25f, 1), Ease::In}, {0.6f, 1.45f, Ease::BackOut}}}}}));
    animation.AddClip(
        MakeClip({"Hide", 0.3f, false, {{"Art", Channel::Scale, {{0, 1}, {0.3f, 0.001f, Ease::BackIn}}}}}));
}

} // namespace

SpritePtr MysteryCardBack() {
    return CentredSprite("Mystery card back", MysteryCardSize, CardBackSvg);
}

MysteryCardArt AddMysteryCard(Object& holder, std::string name) {
    // The clips move Art, inside the card, so the card's own position and scale stay free for the
    // caller.
    Object& card = ui::AddRect(holder, std::move(name), MysteryCardSize).Self();
    Object& art = ui::AddRect(card, "Art", MysteryCardSize).Self();
    AddPicture(art, "Back", MysteryCardBack()).Get<ui::Image>()->takesTouches = true;
    Object& face = AddPicture(art, "Face", CentredSprite("Mystery card face", MysteryCardSize, CardFaceSvg));
    face.SetActive(false);
    AddCardClips(card.Add<Animation>());
    return {card, face};
}

PrizeWheelArt AddPrizeWheel(Object& parent, Vec2 position) {
    const Vec2 size(WheelDiameter);
    Object& wheel = ui::AddRect(parent, "Wheel", size, position).Self();
    PrizeWheelArt art{wheel, AddPicture(wheel, "Spinner", CentredSprite("Wheel disc", size, DiscSvg)), {}};
    for (int segment = 0; segment < WheelSegments; ++segment) {
        Object& spoke = ui::AddRect(art.spinner, "Segment", {}).Self();
        // A positive angle turns anticlockwise, as Wedge lays the colours. Segment 0 gets 22.5
        // degrees, the middle of orange, and segment 7 gets 337.5. As children of the spinner they
        // turn with the disc.
        spoke.SetLocalEulerAngles({0, 0, SegmentDegrees * (static_cast<float>(segment) + 0.5f)});
        art.segments[segment] = spoke;
    }
    AddPicture(wheel, "Rim", CentredSprite("Wheel rim", size, RimSvg));
    // The pointer's centre is 258 above the hub and its tip 40 lower, at 218, so it reaches in
    // over the disc's edge at 240.
    AddPicture(wheel, "Pointer", CentredSprite("Wheel pointer", {64, 96}, PointerSvg), {0, WheelDiameter / 2 - 12});
    return art;
}

Object& AddStarburst(Object& parent, float diameter, Vec2 position, Color color) {
    Object& starburst = ui::AddRect(parent, "Starburst", Vec2(diameter), position).Self();
    // One sprite of 320 units serves every diameter, so the rectangle is resized afterwards.
    Object& beams = AddPicture(starburst, "Beams", CentredSprite("Starburst", Vec2(320), StarburstSvg));
    ui::RectOf(beams).SetSize(Vec2(diameter));
    beams.Get<ui::Image>()->SetColor(color);

    auto& animation = starburst.Add<Animation>();
    // One turn in 16 seconds is 22.5 degrees a second. The constant scale track restores full size
    // if Start is cut short.
    animation.AddClip(MakeClip({"Spin",
                                16,
                                true,
                                {{"Beams", Channel::Rotation, {{0, Vec3()}, {16, Vec3(0, 0, -360), Ease::Linear}}},
                                 {"Beams", Channel::Scale, {{0, 1}}}}}));
    // Ends at rotation 0 and scale 1, where Spin begins, so going from one to the other makes no
    // jump.
    animation.AddClip(MakeClip({"Start",
                                0.5f,
                                false,
                                {{"Beams", Channel::Rotation, {{0, Vec3(0, 0, 40)}, {0.5f, Vec3(), Ease::Linear}}},
                                 {"Beams", Channel::Scale, {{0, 0.01f}, {0.5f, 1, Ease::BackOut}}}}}));
    animation.playsWhenEnabled = true;
    return starburst;
}

} // namespace tobbin::content
