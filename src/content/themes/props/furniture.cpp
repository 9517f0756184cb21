/*
 * Draws street furniture, fences, hanging decorations and signs, each placed by the builder it is
 * given. Nothing is kept between calls, so variety comes from the sizes and paints passed in.
 * Striped round things are put together from one panelled cone, and hanging things take their
 * places from one sagging line. Flat layers face -z, and each further layer is moved slightly that
 * way to stay in front of the last.
 */
#include "content/themes/props/props.h"

namespace tobbin::content {

namespace {

constexpr int HangingThings = 14;
constexpr float LineSag = 0.55f;

// Draws the line as thin upright strips and returns its points, so that callers hang things from
// exactly the line that is seen.
Path HangLine(const MeshBuilder& m, float reach, float height) {
    const Path line = Slack({-reach, height, 0}, {reach, height, 0}, LineSag, HangingThings);
    const Vec3 thickness = Axis::Up * 0.03f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        m.Quad(line[i - 1], line[i - 1] + thickness, line[i] + thickness, line[i], Hue::Iron);
    }
    return line;
}

} // namespace

void StreetLamp(const MeshBuilder& m, Paint post, Paint banner) {
    m.Sides(5).Lathe({}, {{0.15f, 0}, {0.06f, 0.6f}, {0.05f, 3.5f}}, post);
    m.Sides(4).Tube({{0, 3.45f, 0}, {-0.15f, 3.8f, 0}, {-0.55f, 3.85f, 0}}, 0.055f, post);
    m.Sides(6).Cone({-0.6f, 3.68f, 0}, 0.24f, 0.22f, post);
    m.Sides(5).Ball({-0.6f, 3.62f, 0}, 0.17f, Hue::Lamplight);
    m.Polygon({0.3f, 2.3f, 0}, {{-0.22f, 0}, {0, 0.16f}, {0.22f, 0}, {0.22f, 0.95f}, {-0.22f, 0.95f}},
              Glow(banner, 0.5f));
    m.Polygon({0.3f, 2.88f, -0.02f}, StarOutline(5, 0.16f, 0.075f), Glow(Hue::White));
    m.Shadow({}, {0.3f, 0.3f});
}

void Lantern(const MeshBuilder& m, Paint post, float height) {
    const MeshBuilder square = m.Sides(4).Faceted();
    m.Sides(5).Lathe({}, {{0.13f, 0}, {0.055f, 0.4f}, {0.05f, height}}, post);
    square.Lathe({0, height, 0}, {{0, 0}, {0.14f, 0}, {0.22f, 0.36f}}, Hue::Lamplight);
    square.Cone({0, height + 0.36f, 0}, 0.32f, 0.22f, post);
    // The glass reaches 0.22 out from the middle, so the flat glow is moved 0.25 forwards to clear
    // it.
    Halo(m.At(0, height + 0.18f, -0.25f), 0.55f, Hue::Lamplight, 0.45f);
}

void Bench(const MeshBuilder& m, Paint slats) {
    m.Box({0, 0.36f, 0}, {1.25f, 0.07f, 0.42f}, slats);
    for (const float y : {0.5f, 0.66f}) m.Box({0, y, 0.2f}, {1.25f, 0.11f, 0.05f}, slats);
    for (const MeshBuilder& side : m.BothSides())
        side.Taper({0.52f, 0, 0.03f}, {0.07f, 0.5f, 0.46f}, {0.07f, 0.36f}, Hue::Iron);
    m.BoxShadow({}, {1.1f, 0.35f}, 0.2f, 0.25f);
}

// Panels have their corners at the full radius and span 2 * half each, which is 45 degrees for 8
// panels. Equal radii give an upright band, and a topRadius of 0 gives a point. `panels` should be
// an even number, or the first and last, which meet, would both be painted `even`.
void StripedCone(const MeshBuilder& m, float radius, float height, int panels, Paint even, Paint odd, float topRadius) {
    const float half = Pi / static_cast<float>(panels);
    const Vec3 left{-std::sin(half), 0, -std::cos(half)}, right{-left.x, 0, left.z}, top = Axis::Up * height;
    int index = 0;
    for (const MeshBuilder& panel : m.Around(panels)) {
        panel.Quad(left * radius, left * topRadius + top, right * topRadius + top, right * radius,
                   index++ % 2 ? odd : even);
    }
}

void Parasol(const MeshBuilder& m, Paint even, Paint odd, float radius, float height) {
    m.Beam({}, {0, height, 0}, 0.06f, Hue::White);
    StripedCone(m.At(0, height - 0.2f, 0), radius, radius * 0.45f, 8, even, odd);
    StripedCone(m.At(0, height - 0.34f, 0), radius, 0.14f, 8, even, odd, radius);
    m.Shadow({}, Vec2(radius), 0.22f);
}

void Barrel(const MeshBuilder& m, float radius, float height, Paint staves, Paint hoops) {
    // Works in units of the barrel's own size, so the hoops fit at any radius and height. At 0.16
    // up, the staves reach about 0.89 and the hoop 0.91, just outside them.
    const MeshBuilder unit = m.Scaled({radius, height, radius}).Sides(8);
    unit.Lathe({}, {{0.82f, 0}, {1.03f, 0.5f}, {0.8f, 1}, {0.8f, 1}, {0, 0.98f}}, staves);
    unit.Lathe({}, {{0.91f, 0.16f}, {0.96f, 0.26f}}, hoops);
    unit.Lathe({}, {{0.95f, 0.74f}, {0.9f, 0.84f}}, hoops);
}

void Crate(const MeshBuilder& m, Vec3 size, Paint wood) {
    m.Block({}, size, wood);
    const MeshBuilder middle = m.At(0, size.y / 2, 0);
    // Expects a builder at the centre of the face. The dark panel is inset by 0.08 on each side,
    // so a face 1 wide gets a panel of 0.84, and the brace crosses it from the lower left corner
    // to the upper right.
    const auto panel = [&](const MeshBuilder& face, float width) {
        const Vec2 half = Vec2{width, size.y} / 2.0f - 0.08f;
        face.Decal({0, 0, -0.005f}, half * 2.0f, wood.Darker(0.28f));
        face.Polygon({0, 0, -0.012f},
                     {-half,
                      {-half.x, -half.y + 0.1f},
                      {half.x - 0.1f, half.y},
                      half,
                      {half.x, half.y - 0.1f},
                      {-half.x + 0.1f, -half.y}},
                     wood);
    };
    panel(middle.At(0, 0, -size.z / 2), size.x);
    for (const MeshBuilder& side : middle.BothSides()) panel(side.At(-size.x / 2, 0, 0).Turned(90), size.z);
}

void Balloon(const MeshBuilder& m, Paint even, Paint odd) {
    constexpr Vec2 Envelope[] = {{0.3f, 0.9f}, {1.15f, 1.9f}, {1.4f, 2.7f}, {1.2f, 3.4f}, {0.65f, 3.85f}, {0, 4}};
    for (std::size_t i = 1; i < std::size(Envelope); ++i) {
        const Vec2 low = Envelope[i - 1], high = Envelope[i];
        // Each band begins at the radius where the last one ended, and all have 10 panels starting
        // with `even`, so there are no steps and the stripes run unbroken from mouth to crown.
        StripedCone(m.At(0, low.y, 0), low.x, high.y - low.y, 10, Glow(even, 0.4f), Glow(odd, 0.4f), high.x);
    }
    m.Block({}, {0.5f, 0.36f, 0.5f}, Hue::Wood);
    for (const MeshBuilder& side : m.BothSides()) side.Beam({0.2f, 0.3f, 0}, {0.3f, 0.95f, 0}, 0.04f, Hue::Bark);
}

void Birds(const MeshBuilder& m, Paint feathers) {
    for (const Vec3& place : {Vec3{0, 0, 0}, Vec3{-0.9f, 0.35f, 1}, Vec3{0.8f, 0.5f, 2}}) {
        for (const MeshBuilder& wing : m.At(place).BothSides()) {
            wing.Extrude({}, {{0, -0.06f}, {0.2f, 0.08f}, {0.46f, 0.06f}, {0.2f, 0.19f}, {0, 0.04f}}, 0.14f,
                         Glow(feathers, 0.7f));
        }
    }
}

void PicketFence(const MeshBuilder& m, float length, Paint paint) {
    for (const float y : {0.22f, 0.52f}) m.Box({0.04f, y, length / 2}, {0.04f, 0.08f, length}, paint.Darker(0.1f));

    // The pickets are turned a little towards the runner, who would otherwise see only their edges.
    for (const MeshBuilder& picket : m.Row(static_cast<int>(length / 0.55f), {}, {0, 0, length})) {
        picket.Turned(50).Polygon({}, {{-0.09f, 0}, {0.09f, 0}, {0.09f, 0.68f}, {-0.09f, 0.82f}}, Glow(paint, 0.45f));
    }
}

void RailFence(const MeshBuilder& m, float length, float height, Paint paint, float thickness) {
    // A length of 10 gives 4 bays of 2.5, with posts at 0, 2.5, 5 and 7.5. The far end gets no
    // post, so a fence that carries on from there does not double it.
    const int bays = std::max(static_cast<int>(length / 2.4f), 1);
    const float bay = length / static_cast<float>(bays);
    for (const MeshBuilder& post : m.Row(bays, {}, {0, 0, length - bay})) {
        post.Block({}, {thickness * 1.6f, height, thickness * 1.6f}, paint.Darker(0.12f));
        for (const float y : {0.45f, 0.85f})
            post.Box({0, height * y, bay / 2}, {thickness * 0.7f, thickness, bay}, paint);
    }
}

void Bunting(const MeshBuilder& m, float reach, float height, std::span<const Paint> colours) {
    const Path line = HangLine(m, reach, height);
    for (std::size_t i = 1; i < line.size(); ++i) {
        // A flag covers 8% to 92% of its piece of line, which leaves gaps between neighbours.
        // `colours` must not be empty, as Cycle takes the index modulo its size.
        const Vec3 left = glm::mix(line[i - 1], line[i], 0.08f), right = glm::mix(line[i - 1], line[i], 0.92f);
        m.Triangle(left, right, (left + right) / 2.0f + Axis::Down * 0.5f,
                   Glow(Cycle(colours, static_cast<int>(i)), 0.75f));
    }
}

void StringOfLights(const MeshBuilder& m, float reach, float height, std::span<const Paint> colours) {
    const Path line = HangLine(m, reach, height);
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const MeshBuilder bulb = m.At(line[i] + Axis::Down * 0.1f);
        const Paint colour = Cycle(colours, static_cast<int>(i));
        bulb.Sides(6).Disc({}, 0.11f, Glow(Gradient(Hue::White, colour)));
        Halo(bulb.At(0, 0, 0.02f).Sides(6), 0.32f, colour, 0.6f);
    }
}

void Stripes(const MeshBuilder& m, Vec2 size, Paint paint, int count) {
    // A stripe leans right by its own width and so takes up two widths. With size.x 2 and count 4,
    // width is 0.25, and the last stripe goes from 0.5 at its lower left to exactly 1 at its upper
    // right.
    const float width = size.x / static_cast<float>(2 * count), y = size.y / 2;
    for (int i = 0; i < count; ++i) {
        const float x = -size.x / 2 + 2 * width * static_cast<float>(i);
        m.Quad({x, -y, 0}, {x + width, y, 0}, {x + 2 * width, y, 0}, {x + width, -y, 0}, paint);
    }
}

// An arm covers half a unit before scaling, so `width` is that of the whole mark. The arms meet at
// the bottom, which makes it point down.
void Chevron(const MeshBuilder& m, float width, Paint paint) {
    for (const MeshBuilder& arm : m.Scaled(width).BothSides())
        arm.Quad({0, -0.4f, 0}, {0, -0.02f, 0}, {0.5f, 0.4f, 0}, {0.5f, 0.02f, 0}, paint);
}

void NoEntry(const MeshBuilder& m, float radius) {
    m.Sides(12).Disc({}, radius, Glow(Hue::White, 0.7f));
    m.Sides(12).Disc({0, 0, -0.008f}, radius * 0.86f, Glow(Hue::Red, 0.7f));
    m.Decal({0, 0, -0.016f}, Vec2{1.25f, 0.34f} * radius, Glow(Hue::White));
}

void Halo(const MeshBuilder& m, float radius, Paint paint, float strength) {
    m.Disc({}, radius, Fading(Glow(paint), strength));
}

void Signboard(const MeshBuilder& m, std::string_view text, float height, Paint board, Paint letters, Paint rim) {
    // Letters take 0.55 of the height, with 0.3 of the height left free at either end. The board
    // is inset by 0.07 of the height all round, and what is left of the box shows as the rim.
    const Vec2 size{MeshBuilder::TextWidth(text, height * 0.55f) + height * 0.6f, height};
    m.Box({0, 0, 0.06f}, {size, 0.12f}, rim);
    m.Decal({0, 0, -0.012f}, size - height * 0.14f, Glow(board, 0.6f));
    m.Text({0, 0, -0.026f}, text, height * 0.55f, Glow(letters));
}

} // namespace tobbin::content
