/*
 * Draws the pieces and whole vehicles that themes build their obstacles from. Flanks supplies two
 * builders, one for each side of a body, and the wheels, windows and bands are drawn once for
 * each. Flat details lie on top of one another in steps of Proud, so their order is set by
 * distance from the body. Larger pieces are put together from smaller ones: a Bus is a BusTrailer
 * with a windscreen, sign and nose on its front.
 */
#include "content/obstacles/parts.h"

namespace tobbin::content {

namespace {

// Flat things in the same plane as the body would flicker against it. A second layer goes at twice
// this distance.
constexpr float Proud = 0.012f; ///< How far paintwork stands off a body.
constexpr float WheelReach = BodyWidth / 2 + 0.03f;

/// The half of a tyre that shows below a body, for one of its Flanks.
void Tread(const MeshBuilder& wheel, float radius, float width, Paint paint) {
    // The half circle from -180 to 0 degrees is the lower one, in four straight pieces. Each is
    // extended by the width towards the vehicle's middle.
    const Path arc = ArcPath({}, Vec2(radius), -180, 0, 4);
    const Vec3 inwards{0, 0, width};
    for (std::size_t i = 1; i < arc.size(); ++i)
        wheel.Quad(arc[i - 1], arc[i], arc[i] + inwards, arc[i - 1] + inwards, paint);
}

} // namespace

std::array<MeshBuilder, 2> Flanks(const MeshBuilder& m, float halfWidth) {
    // Moves out to the side, then turns so that local -z points away from the body and local x
    // runs along it. Depth 0 is already Proud off the body: x is -0.662 at the default half width.
    // A negative z lies further out.
    const auto flank = [&](const MeshBuilder& side) { return side.At(-halfWidth - Proud, 0, 0).Turned(90); };
    return {flank(m), flank(m.Mirrored())};
}

void Axle(const MeshBuilder& m, float z, float radius, Paint hub) {
    // Lifting the builder by the radius makes the wheel touch the ground whatever its size.
    for (const MeshBuilder& wheel : Flanks(m.Sides(8).At(0, radius, z), WheelReach)) {
        wheel.Disc({}, radius, Hue::Ink);
        wheel.Sides(5).Disc({0, 0, -Proud}, radius * 0.55f, hub);
        Tread(wheel, radius, 0.25f, Hue::Ink);
    }
}

void SpokedAxle(const MeshBuilder& m, float z, float radius, Paint paint) {
    for (const MeshBuilder& wheel : Flanks(m.Sides(8).At(0, radius, z), WheelReach)) {
        wheel.Ring({}, radius * 0.76f, radius, paint);
        // Two crossed strips make four spokes. Each reaches 0.85 of the radius, past the ring's
        // inner edge at 0.76, and lies slightly behind the ring, which hides its ends.
        for (const float angle : {45.0f, -45.0f})
            wheel.Rolled(angle).Decal({0, 0, 0.01f}, {0.07f, radius * 1.7f}, Hue::Cream);
        Tread(wheel, radius, 0.1f, paint);
    }
}

void Nose(const MeshBuilder& m, float y, Paint bumper) {
    // The bumper is centred 0.04 behind the face but 0.22 deep, so it juts out by 0.07 and its
    // back is buried in the body.
    m.Box({0, y - 0.26f, 0.04f}, {BodyWidth + 0.02f, 0.15f, 0.22f}, bumper);
    m.Polygon({0, y, -Proud}, RoundedOutline({0.5f, 0.2f}, 0.07f, 1), Hue::Ink);
    m.Decal({0, y, -2 * Proud}, {0.42f, 0.035f}, Hue::Steel);
    for (const MeshBuilder& side : m.Sides(8).BothSides()) {
        side.Disc({0.42f, y, -Proud}, 0.13f, Hue::White);
        side.Disc({0.42f, y, -2 * Proud}, 0.095f, Glow(Gradient(Hue::White, Hue::Yellow)));
    }
}

void Windscreen(const MeshBuilder& m, Vec2 size) {
    m.Polygon({0, 0, -Proud}, RoundedOutline(size, 0.08f, 1), Hue::Glass);
    const float x = -size.x * 0.3f, y = size.y / 2;
    // A slanted glint over the full height of the glass, its top edge shifted right by half that
    // height. It lies one layer above the glass.
    m.Quad({x, -y, -2 * Proud}, {x + y, y, -2 * Proud}, {x + y + 0.14f, y, -2 * Proud}, {x + 0.14f, -y, -2 * Proud},
           Glow(Gradient(0x5f8fd6, 0xd4f0ff), 0.6f));
}

void SideWindows(const MeshBuilder& m, float fromZ, float toZ, float y, Vec2 size, Paint glass) {
    // Rounds down, so windows never overlap, and keeps at least one even where the span is too
    // short for a window with its gap. A span of 5.36 with windows of 0.9 gives 5.36 / 1.04, so 5.
    const int count = std::max(static_cast<int>((toZ - fromZ) / (size.x + 0.14f)), 1);
    // The ends are moved in by half a window, so the outer edges of the first and last meet the
    // span's ends and the spare room is shared between them.
    for (const MeshBuilder& place : m.Row(count, {0, y, fromZ + size.x / 2}, {0, y, toZ - size.x / 2})) {
        for (const MeshBuilder& flank : Flanks(place)) flank.Decal({0, 0, -Proud}, size, glass);
    }
}

void SideBand(const MeshBuilder& m, float length, float y, float height, Paint paint) {
    for (const MeshBuilder& flank : Flanks(m)) flank.Decal({0, y, 0}, {length, height}, paint);
}

void RoofPanels(const MeshBuilder& m, float length, int count, Vec2 size, Paint paint) {
    // Splits the roof into `count` equal stretches with a panel in the middle of each: 3 on a
    // length of 6 lie at -2, 0 and 2. The height is fixed just above RoofHeight, so the body
    // beneath must reach exactly that far. `count` must not be 0.
    const float reach = (length - length / static_cast<float>(count)) / 2;
    for (const MeshBuilder& panel : m.At(0, RoofHeight + Proud, 0).Row(count, {0, 0, -reach}, {0, 0, reach}))
        panel.Floor({}, size, paint);
}

void BusTrailer(const MeshBuilder& m, float length, Paint body, Paint top) {
    const float front = -length / 2;
    m.Block({0, 0.2f, 0}, {BodyWidth, 0.8f, length}, body);
    // The upper body starts 0.2 below the lower one's top and is slightly smaller, so that the
    // overlap is hidden inside and no two faces coincide.
    m.Block({0, 0.8f, 0}, {BodyWidth - 0.02f, RoofHeight - 0.8f, length - 0.02f}, top, 0.15f);
    RoofPanels(m, length, 3, {0.7f, length / 4}, body.Lighter(0.15f));
    SideWindows(m, front + 0.25f, -front - 0.25f, 1.33f, {0.9f, 0.46f});
    SideBand(m, length - 0.3f, 0.74f, 0.09f, top);
    for (const float z : {front + 1, -front - 1}) Axle(m, z);
}

void Bus(const MeshBuilder& m, float length, Paint body, Paint top, std::string_view destination) {
    // The sign at 1.59 sits just above the windscreen, whose top is at 1.49.
    const MeshBuilder face = m.At(0, 0, -length / 2);
    BusTrailer(m, length, body, top);
    Windscreen(face.At(0, 1.26f, 0), {1.02f, 0.46f});
    face.Decal({0, 1.59f, -Proud}, {0.7f, 0.17f}, Hue::Ink);
    face.Text({0, 1.59f, -2 * Proud}, destination, 0.11f, Glow(Hue::Yellow));
    Nose(face, 0.58f);
}

void BoxTruck(const MeshBuilder& m, float length, Paint cab, Paint box, std::string_view trade) {
    constexpr float CabLength = 1.15f;
    // The box reaches 0.45 forward over the cab. At a length of 3.36 the cab runs from -1.68 to
    // -0.53 and the box from -0.98 to 1.68. The cab's roof is at 1.42, which leaves the box's
    // front free above it for the trade.
    const float front = -length / 2, boxLength = length - CabLength + 0.45f;
    m.Block({0, 0.2f, front + CabLength / 2}, {BodyWidth - 0.04f, 1.22f, CabLength}, cab, 0.14f);
    m.Block({0, 0.42f, -front - boxLength / 2}, {BodyWidth, RoofHeight - 0.42f, boxLength}, box, 0.06f);
    m.Block({0, 0.22f, 0.2f}, {1, 0.25f, length - 0.6f}, Hue::Ink);
    m.Floor({0, RoofHeight + Proud, -front - boxLength / 2}, {0.5f, boxLength - 0.4f}, cab.Lighter(0.3f));
    m.Text({0, 1.6f, -front - boxLength - Proud}, trade, 0.2f, cab.Darker(0.15f));
    Windscreen(m.At(0, 1.05f, front), {0.96f, 0.42f});
    Nose(m.At(0, 0, front), 0.56f);
    SideWindows(m, front + 0.18f, front + 0.64f, 1.05f, {0.46f, 0.4f});
    SideBand(m.At(0, 0, -front - boxLength / 2), boxLength - 0.14f, 0.85f, 0.34f, cab);
    for (const float z : {front + 0.7f, -front - 0.8f}) Axle(m, z);
}

void Container(const MeshBuilder& m, float length, Paint paint) {
    // Leaves the space below 0.45 open for the caller to draw what carries it.
    m.Block({0, 0.45f, 0}, {BodyWidth, RoofHeight - 0.45f, length}, paint);
    const Paint groove = paint.Darker(0.2f);
    // The grooves are narrow, tall windows in a darker paint, which spaces them evenly for any
    // length.
    SideWindows(m, -length / 2 + 0.25f, length / 2 - 0.25f, 1.12f, {0.3f, 1.05f}, groove);
    for (const MeshBuilder& door : m.BothSides())
        door.Decal({0.29f, 1.12f, -length / 2 - Proud}, {0.48f, 1.1f}, groove);
    RoofPanels(m, length, 6, {1.05f, 0.35f}, paint.Lighter(0.18f));
}

void Runabout(const MeshBuilder& m, Paint body, Paint roof) {
    m.Block({0, 0.1f, 0}, {1.22f, 0.36f, 2}, body, 0.12f);
    m.Taper({0, 0.44f, 0.15f}, {1.04f, 0.24f, 1.2f}, {0.88f, 0.8f}, Hue::Glass);
    m.Block({0, 0.66f, 0.15f}, {0.94f, 0.08f, 0.9f}, roof, 0.04f);
    StripedPlank(m.At(0, 0.17f, -1), {1.2f, 0.13f, 0.08f}, Hue::White, Hue::Red);
    for (const MeshBuilder& side : m.Sides(8).BothSides()) side.Disc({0.38f, 0.33f, -1.01f}, 0.08f, Hue::Lamplight);
    // The body is narrower than BodyWidth, so the axles are squeezed in x to bring the wheels
    // closer to it.
    for (const float z : {-0.6f, 0.6f}) Axle(m.Scaled({0.94f, 1, 1}), z, 0.18f);
}

void StripedPlank(const MeshBuilder& m, Vec3 size, Paint ground, Paint stripes) {
    m.Box({}, size, Glow(ground, 0.5f));
    // The number of stripes follows the width and is rounded down: 4 on a plank of 1.3, 3 on one
    // of 1.2, and never fewer than 2.
    Stripes(m.At(0, 0, -size.z / 2 - Proud / 2), {size.x, size.y}, Glow(stripes, 0.6f),
            std::max(static_cast<int>(size.x * 3.2f), 2));
}

void Roadblock(const MeshBuilder& m, Paint stripes, Paint ground) {
    // The planks cover 0.09 to 0.35 and 0.43 to 0.69, which keeps them within HurdleHeight.
    for (const float y : {0.22f, 0.56f}) StripedPlank(m.At(0, y, -0.1f), {BodyWidth, 0.26f, 0.08f}, ground, stripes);
    for (const MeshBuilder& side : m.BothSides()) {
        side.Taper({0.52f, 0, 0.05f}, {0.1f, 0.68f, 0.5f}, {0.1f, 0.1f}, Hue::Iron, {0, -0.05f});
        side.Sides(6).Ball({0.52f, 0.75f, -0.05f}, 0.08f, Glow(Hue::Orange));
    }
}

void Posts(const MeshBuilder& m, float height, Paint paint, float radius) {
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        // The profile is a wide foot, a straight shaft and a pointed cap. The cap adds one radius
        // on top of `height`.
        side.Lathe({0.65f, 0, 0.04f}, {{radius * 2.2f, 0}, {radius, 0.14f}, {radius, height}, {0, height + radius}},
                   paint);
    }
}

void DuckBoard(const MeshBuilder& m, Paint board, Paint arrows) {
    // Covers 0.9 to 1.58, inside the part of a bar that is solid. The board on its face is 0.14
    // smaller each way, so this box shows as a rim in the arrows' colour.
    m.Box({0, 1.24f, -0.04f}, {BodyWidth + 0.06f, 0.68f, 0.12f}, Glow(arrows, 0.4f), 0.05f);
    m.Decal({0, 1.24f, -0.1f - Proud}, {BodyWidth - 0.08f, 0.54f}, Glow(board, 0.6f));
    DuckArrows(m.At(0, 0, -0.1f - 2 * Proud), arrows);
}

void DuckArrows(const MeshBuilder& m, Paint paint) {
    // The height is fixed to the middle of a DuckBoard; callers move the builder only to bring the
    // arrows in front of their own surface.
    for (const float x : {-0.38f, 0.0f, 0.38f}) Chevron(m.At(x, 1.24f, 0).Scaled({1, 1.4f, 1}), 0.32f, Glow(paint));
}

void LowPole(const MeshBuilder& m, Paint even, Paint odd) {
    constexpr int Bands = 5;
    int band = 0;
    // Each band starts at its right end and, rolled onto its side, runs 0.26 to the left, so the
    // starts go from 0.65 to -0.39 and the pole ends at -0.65. With a radius of 0.09 it fills 0.57
    // to 0.75, which leaves the gap of a low bar clear.
    for (const MeshBuilder& at : m.Row(Bands, {0.65f, 0.66f, -0.03f}, {-0.39f, 0.66f, -0.03f})) {
        at.Sides(6).Rolled(90).Lathe({}, {{0.09f, 0}, {0.09f, BodyWidth / Bands}}, Glow(band++ % 2 ? odd : even, 0.5f));
    }
}

} // namespace tobbin::content
