/*
 * Draws obstacles out of simple solids, flat floors and painted strips, measured from the near end
 * with z running along the track and y up. Sizes come from the ObstacleShape, or from a plain
 * length and height, and colours mostly from the Trim, so one routine serves several themes.
 * Nothing is kept between calls; each routine only adds geometry to the builder it is given.
 * Larger pieces reuse smaller ones: a deck puts a hoarding in each closed lane, and the ramp,
 * rail, tunnel block and pipe lay down arrows.
 */
#include "content/obstacles/structures.h"

#include "content/obstacles/obstacle_colliders.h"
#include "content/obstacles/parts.h"

namespace tobbin::content {

namespace {

constexpr Paint Go = Glow(0x4be37a, 0.8f);
// The deck reaches 0.12 past the track on either side, so its full width is 2 * DeckEdge, and its
// posts and rail stand on that line.
constexpr float DeckEdge = TrackWidth / 2 + 0.12f;

// Below 1.9 a single tapered post stands under the rail and stops 0.06 short of it. From 1.9 up,
// two legs are used instead: at a height of 2 they rise straight to 1.55, lean inwards and meet
// over the lane's centre at 1.84.
void RailSupport(const MeshBuilder& m, float height, const Trim& trim) {
    if (height < 1.9f) return m.Taper({}, {0.42f, height - 0.06f, 0.3f}, {0.1f, 0.1f}, trim.frame);

    // A high rail stands astride its lane, so that there is room to run beneath it.
    for (const MeshBuilder& side : m.Sides(5).BothSides()) {
        side.Tube({{0.74f, 0, 0}, {0.74f, height - 0.45f, 0}, {0.45f, height - 0.2f, 0}, {0, height - 0.16f, 0}}, 0.05f,
                  trim.frame);
    }
}

} // namespace

// The chevron is pitched to lie flat, then mirrored and stretched 1.6 times along the track by the
// negative z scale. The lift of 0.02 keeps it from flickering against the ground, and callers add
// their own lift when they paint it over another strip.
void DrawArrow(const MeshBuilder& m, float width, Paint paint) {
    Chevron(m.At(0, 0.02f, 0).Scaled({1, 1, -1.6f}).Pitched(90), width, paint);
}

void DrawRamp(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim) {
    constexpr int Boards = 10;
    // The run is made of a slope followed by a flat landing, so RampRun must exceed RampLanding
    // for there to be a slope at all.
    const float run = RampRun(shape), slope = run - RampLanding, height = shape.height;
    // The solid body starts 0.1 late and ends 0.03 low, which keeps it hidden under the boards and
    // the landing.
    m.Turned(-90).Extrude({}, {{0.1f, 0}, {run, 0}, {run, height - 0.03f}, {slope + 0.1f, height - 0.03f}},
                          BodyWidth - 0.1f, trim.frame.Darker(0.25f));
    m.Box({0, height - 0.06f, slope + RampLanding / 2}, {BodyWidth, 0.12f, RampLanding}, trim.deck);
    m.BoxShadow({0, 0, run / 2 + 0.5f}, {BodyWidth, run - 1});

    // From here z runs up the slope, so boards are placed by distance along it. With a height of 3
    // and a slope of 4 the surface is 5 long, each board is 0.5, and their centres lie at 0.25,
    // 0.75 and so on to 4.75.
    const MeshBuilder surface = m.Pitched(-std::atan2(height, slope) * RadToDeg);
    const float board = std::hypot(height, slope) / Boards;
    for (int i = 0; i < Boards; ++i) {
        const MeshBuilder at = surface.At(0, 0, board * (static_cast<float>(i) + 0.5f));
        at.Floor({}, {BodyWidth, board}, trim.deck.Darker(i % 2 ? 0.1f : 0));
        for (const MeshBuilder& side : at.BothSides())
            side.Floor({0.62f, 0.08f, 0}, {0.15f, board}, Glow(i % 2 ? trim.pale : trim.warning, 0.4f));
        // Boards 1, 4 and 7 carry an arrow.
        if (i % 3 == 1) DrawArrow(at, 0.8f, Go);
    }
    for (const MeshBuilder& side : surface.BothSides())
        side.Box({0.62f, 0, board * Boards / 2}, {0.14f, 0.14f, board * Boards}, trim.warning);
    for (const MeshBuilder& side : m.BothSides()) {
        // A post at a given share of the slope needs the same share of the height, less 0.08 to
        // end beneath the boards.
        for (const float share : {0.5f, 0.75f, 1.0f})
            side.Block({0.61f, 0, slope * share}, {0.08f, height * share - 0.08f, 0.2f}, trim.frame);
    }
}

void DrawRail(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim) {
    constexpr float Radius = 0.1f;
    const Path line = RailLine(shape);
    // The tube is lowered by its own radius, so that its upper side, not its middle, follows the
    // line.
    m.At(0, -Radius, 0).Sides(6).Tube(line, Radius, Glow(trim.rail, 0.45f));
    // The shadow is one flat strip for each stretch between neighbouring points, 0.32 wide and at
    // ground level whatever the rail's height.
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 from{line[i - 1].x, 0.025f, line[i - 1].z}, to{line[i].x, 0.025f, line[i].z}, half{0.16f, 0, 0};
        m.Quad(from - half, to - half, to + half, from + half, Glow(Hue::Ink).Alpha(0.3f));
    }
    // Supports go under the middle and the last point, so the line must not be empty. With five
    // points they are points 2 and 4.
    for (const Vec3& point : {line[line.size() / 2], line.back()})
        RailSupport(m.At(point.x, 0, point.z - 0.15f), point.y, trim);
    if (shape.startHeight == 0) DrawArrow(m.At(0, 0, -0.6f), 0.8f, Go);
}

void DrawHoarding(const MeshBuilder& m, float length, float height, const Trim& trim) {
    m.Block({0, 0, length / 2}, {BodyWidth - 0.06f, height - 0.02f, length}, trim.deck.Darker(0.12f));
    for (const MeshBuilder& side : m.BothSides()) {
        // The division is cut to a whole number and two are added, so even a short hoarding has
        // two poles a side; a length of 10 gives six.
        for (const MeshBuilder& pole :
             side.Row(static_cast<int>(length / 2.5f) + 2, {0.6f, 0, 0.02f}, {0.6f, 0, length - 0.02f})) {
            pole.Block({}, {0.12f, height, 0.12f}, trim.frame);
        }
    }
    for (const float y : {0.3f, height - 0.25f})
        StripedPlank(m.At(0, y, -0.04f), {BodyWidth, 0.3f, 0.06f}, trim.pale, trim.warning);
    NoEntry(m.At(0, height / 2, -0.02f), 0.44f);
    m.BoxShadow({0, 0, length / 2}, {BodyWidth, length});
}

void DrawDeck(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim) {
    constexpr int Boards = 10;
    const float board = shape.length / Boards, top = shape.height;
    for (int i = 0; i < Boards; ++i) {
        // The boards are 0.14 thick and centred 0.07 below the top, which puts the surface exactly
        // at the shape's height. Their number is fixed, so a longer deck has longer boards.
        m.Box({0, top - 0.07f, board * (static_cast<float>(i) + 0.5f)}, {2 * DeckEdge, 0.14f, board},
              trim.deck.Darker(i % 2 ? 0.12f : 0));
    }
    StripedPlank(m.At(0, top - 0.14f, 0), {2 * DeckEdge, 0.26f, 0.06f}, trim.pale, trim.warning);
    for (const MeshBuilder& side : m.BothSides()) {
        for (const float z : {0.1f, shape.length / 2}) {
            side.Block({DeckEdge, 0, z}, {0.14f, top + 0.7f, 0.14f}, trim.frame);
            // Each brace climbs from the foot of its post over half the deck's length. On a deck
            // of 10 they run from 0.1 to 5 and from 5 to 9.9.
            side.Beam({DeckEdge, 0.3f, z}, {DeckEdge, top - 0.2f, z + shape.length / 2 - 0.1f}, 0.07f, trim.frame);
        }
        side.Box({DeckEdge, top + 0.6f, shape.length / 2}, {0.08f, 0.08f, shape.length}, trim.frame);
        // Unlike the posts, these marks lie at fixed distances: the farther one covers 6.5 to 8.5.
        for (const float z : {2.5f, 7.5f}) side.Floor({0.75f, top + 0.012f, z}, {0.08f, 2}, trim.pale);
    }
    m.Floor({0, 0.02f, shape.length / 2}, {2 * DeckEdge, shape.length}, Glow(Hue::Ink).Alpha(0.22f));
    // The hoarding stops 0.06 below the underside of the boards.
    for (const float x : ClosedLaneCentres(shape)) DrawHoarding(m.At(x, 0, 0), shape.length, top - 0.2f, trim);
}

void DrawDeckBeam(const MeshBuilder& m, const Trim& trim) {
    m.Box({0, 1.24f, 0.12f}, {2 * DeckEdge, 0.3f, 0.14f}, trim.frame);
    for (const float x : {-LaneWidth, 0.0f, LaneWidth}) DuckBoard(m.At(x, 0, 0.1f), trim.warning, trim.pale);
}

void DrawMarker(const MeshBuilder& m, const Trim& trim) {
    Stripes(m.At(0, 0.02f, 0).Pitched(90), {TrackWidth, 0.5f}, trim.pale, 9);
    for (const MeshBuilder& side : m.Sides(6).BothSides())
        side.Cone({DeckEdge, 0, 0}, 0.16f, 0.55f, trim.warning, 0.04f);
}

void DrawSpring(const MeshBuilder& m, const ObstacleShape& shape) {
    const MeshBuilder pad = m.At(0, 0, shape.length / 2);
    pad.Cylinder({}, 0.66f, 0.08f, Hue::Iron);
    for (const float y : {0.11f, 0.19f}) pad.Sides(8).Torus({0, y, 0}, 0.42f, 0.035f, Hue::Steel, 3);
    StripedCone(pad.At(0, 0.2f, 0), 0.68f, 0.11f, 12, Glow(Hue::Yellow, 0.6f), Glow(Hue::Blue, 0.6f), 0.62f);
    // The disc caps the cone, whose foot is at 0.2 and whose height is 0.11.
    pad.At(0, 0.31f, 0).Pitched(90).Disc({}, 0.63f, Glow(Gradient(0xc9ffd8, Go)));
    // The higher chevron is fainter: alpha is 0.85 at 0.6 and 0.5 at 0.95.
    for (const float y : {0.6f, 0.95f}) Chevron(pad.At(0, y, 0).Rolled(180), 0.6f, Glow(Go).Alpha(1.45f - y));
    pad.Shadow({}, {0.8f, 0.8f});
}

void DrawTunnelBlock(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim) {
    for (const float x : {-LaneWidth, 0.0f, LaneWidth}) {
        m.Floor({x, 0.016f, 2.2f}, {1.3f, 5}, Glow(Hue::Orange));
        for (const float z : {0.6f, 2.1f, 3.6f}) DrawArrow(m.At(x, 0.01f, z), 1, Glow(Hue::Yellow));
    }

    // The crates are one unit deep and centred on the wall's line, so the extra 0.5 brings their
    // near face to the shape's length.
    const MeshBuilder wall = m.At(0, 0, shape.length + 0.5f);
    for (int row = 0; row < 4; ++row) {
        const int count = 5 - row % 2;
        // Crates stand 1.22 apart in either kind of row. Five reach 2.44 to each side and four
        // reach 1.83, so the shorter rows sit over the joints of the longer ones.
        const float reach = 0.61f * static_cast<float>(count - 1), y = 1.15f * static_cast<float>(row);
        // Starting from the row number shifts the odd-coloured crate from row to row: crates 0 and
        // 3 in the lowest row, crate 2 in the next.
        int index = row;
        for (const MeshBuilder& crate : wall.Row(count, {-reach, y, 0}, {reach, y, 0})) {
            Crate(crate, {1.18f, 1.15f, 1}, index++ % 3 ? trim.deck : trim.frame);
        }
    }
    // The two stars and the word lie at -0.6, -0.62 and -0.65, each nearer the runner than the
    // last, so that they cover one another in that order.
    wall.Polygon({0, 2.2f, -0.6f}, StarOutline(11, 1.75f, 1.25f), Glow(Hue::Red));
    wall.Polygon({0, 2.2f, -0.62f}, StarOutline(11, 1.5f, 1.08f), Glow(Hue::Yellow));
    wall.Rolled(8).Text({0.3f, 2.18f, -0.65f}, "SMASH", 0.52f, Glow(Hue::Red));
}

void DrawPipe(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim) {
    constexpr int Hoops = 7;
    const Vec2 radii{BodyWidth / 2, shape.height - 0.06f};
    int index = 0;
    for (const MeshBuilder& hoop : m.Sides(5).Row(Hoops, {}, {0, 0, shape.length})) {
        hoop.Tube(ArcPath({}, radii, 0, 180, 7), index == 0 ? 0.12f : 0.07f,
                  Glow(index % 2 ? trim.pale : Hue::Teal, 0.5f));
        ++index;
    }
    // The arc is taken the opposite way to the hoops. The direction sets the corner order of the
    // panes, and with it the side they face.
    const Path arch = ArcPath({}, radii, 180, 0, 7);
    const Vec3 along{0, 0, shape.length};
    for (std::size_t i = 1; i < arch.size(); ++i)
        m.Quad(arch[i - 1], arch[i - 1] + along, arch[i] + along, arch[i], Glow(0x9ff0ff).Alpha(0.3f));
    // The strip starts 1.8 before the mouth and ends with the pipe, which leaves room for the two
    // arrows ahead of it.
    m.Floor({0, 0.018f, shape.length / 2 - 0.9f}, {1.15f, shape.length + 1.8f}, Glow(0x4fd2f5, 0.7f));
    for (const float z : {-1.2f, -0.2f}) DrawArrow(m.At(0, 0.01f, z), 0.7f, Glow(Hue::White));
}

// The face is on the negative z side, towards the runner. Eyes, brows and horns are placed from
// the feet like the body, not from the head's centre, so moving the head means moving them too.
void DrawEnemy(const MeshBuilder& m, const ObstacleArt& art) {
    constexpr Paint Skin = 0x8fdc6a;
    const MeshBuilder round = m.Sides(8), head = m.At(0, 0.95f, 0).Sides(10);
    round.Ellipsoid({0, 0.48f, 0}, {0.3f, 0.32f, 0.24f}, art.enemyCoat);
    head.Ellipsoid({}, {0.35f, 0.3f, 0.3f}, Skin);
    head.Polygon({0, -0.1f, -0.295f}, ArcOutline({}, {0.15f, 0.09f}, 180, 360, 4), Hue::Ink);
    head.Triangle({0.02f, -0.1f, -0.3f}, {0.1f, -0.1f, -0.3f}, {0.06f, -0.16f, -0.3f}, Hue::White);
    for (const MeshBuilder& side : m.Sides(6).BothSides()) {
        side.Ellipsoid({0.16f, 0.08f, -0.07f}, {0.13f, 0.1f, 0.21f}, Hue::Ink);
        side.Rod({0.24f, 0.6f, 0}, {0.5f, 0.74f, -0.1f}, 0.07f, art.enemyCoat);
        side.Ball({0.54f, 0.8f, -0.12f}, 0.12f, Skin);
        side.Aimed({0.3f, 0.98f, 0}, {0.6f, 1.12f, 0}).Cone({}, 0.09f, 0.26f, Skin);
        side.Ball({0.13f, 0.99f, -0.23f}, 0.095f, Glow(Hue::White, 0.6f));
        side.Disc({0.11f, 0.98f, -0.325f}, 0.045f, Hue::Ink);
        // The brows are lower at the nose than at the temples, which makes the scowl.
        side.Beam({0.04f, 1.04f, -0.32f}, {0.23f, 1.11f, -0.27f}, 0.045f, Hue::Ink);
    }
    // The head's crown is at 1.25, and the hat is drawn from just above it. It is called without a
    // check, so the art has to supply one.
    art.enemyHat(round.At(0, 1.27f, 0));
}

} // namespace tobbin::content
