/*
 * Draws the grounds and fittings that the house designs put together. The parts add their shapes
 * through the builder they are given, whose frame sets place, turn and scale, so a caller moves a
 * part by moving the builder. Block stands on its base while Box is centred, and fronts face plus
 * z. Overlapping layers are set a few hundredths apart so that the front one shows.
 */
#include "content/houses/house_parts.h"

namespace tobbin::content {

namespace {

constexpr std::array<Paint, 4> Festive{0xff4f64, 0xffd23c, 0x2fb8f0, 0x5fd84a};

Outline Arch(float width, float height) {
    // The round top is centred half a width below the height: 1.15 by 1.65 puts it at 1.075. The
    // arc runs from right to left, so the left foot comes first to keep the outline going one way
    // round.
    Outline arch = ArcOutline({0, height - width / 2}, Vec2(width / 2), 0, 180, 8);
    arch.insert(arch.end(), {{-width / 2, 0}, {width / 2, 0}});
    return arch;
}

} // namespace

void Plot(const MeshBuilder& m, const PlotPaints& paints) {
    const MeshBuilder flat = m.Pitched(90);
    // Pitched flat, minus z is up. The edge ends at 0.16 and the ground at 0.2, and the smaller
    // ground leaves a border of 0.25 at the sides.
    flat.Extrude({0, 0.4f, -0.06f}, RoundedOutline({11, 11.4f}, 3, 5), 0.2f, paints.edge);
    flat.Extrude({0, 0.4f, -0.1f}, RoundedOutline({10.5f, 10.9f}, 2.8f, 5), 0.2f, paints.ground);
    for (const MeshBuilder& stone : m.Sides(8).Row(5, {0, 0.2f, 1.2f}, {0, 0.2f, 5.2f})) {
        stone.Scaled({1.5f, 1, 1}).Cylinder({}, 0.42f, 0.04f, paints.path);
    }
}

void Knoll(const MeshBuilder& m, float height, const PlotPaints& paints) {
    constexpr int Terraces = 2, Stairs = 6;
    constexpr float TerraceWidth = 1.1f, Turf = 0.22f, Tread = 0.45f;
    const MeshBuilder flat = m.At(0, 0, 0.4f).Pitched(90);
    const float rise = height / Terraces;
    for (int terrace = 0; terrace < Terraces; ++terrace) {
        const float spread = TerraceWidth * static_cast<float>(terrace) + 0.3f;
        const float depth = rise * static_cast<float>(terrace);
        const auto rim = [&](float out) { return RoundedOutline(Vec2(11, 11.4f) + 2 * out, 3 + out, 5); };
        flat.Extrude({0, 0, depth + Turf / 2}, rim(spread + 0.12f), Turf, paints.ground, 0.06f);
        // Fills from under the turf down to the next terrace, so the height must exceed 0.44. At
        // height 2 the rise is 1 and the wall is 0.78 thick, centred 0.61 down.
        flat.Extrude({0, 0, depth + (Turf + rise) / 2}, rim(spread), rise - Turf, paints.wall);
    }
    for (int stair = 0; stair < Stairs; ++stair) {
        // Stairs are blocks that all stand at the foot of the knoll. At height 3 their tops are
        // 3.06, 2.56 and so on down to 0.56 above it.
        const float down = static_cast<float>(stair), top = height * (1 - down / Stairs) + 0.06f;
        const Vec3 foot{0, -height, 6.45f + Tread * down};
        m.Block(foot, {2.2f, top, Tread}, paints.path, 0.06f);
        for (const MeshBuilder& side : m.At(foot).BothSides()) {
            side.Block({1.25f, 0, 0}, {0.35f, top + 0.2f, Tread}, paints.wall, 0.05f);
        }
    }
}

void BuildingSite(const MeshBuilder& m) {
    for (const MeshBuilder& post : m.Row(2, {-0.55f, 0, 0}, {0.55f, 0, 0}))
        post.Block({}, {0.12f, 1.5f, 0.12f}, Timber);
    Signboard(m.At(0, 1.35f, 0.1f).Rolled(4), "BUILD!", 0.3f, 0xffd23c, 0x23204a);
    for (const MeshBuilder& plank : m.At(0.3f, 0, 0.8f).Row(3, {}, {0.15f, 0.28f, 0})) {
        plank.Turned(20).Block({}, {1.4f, 0.12f, 0.5f}, 0xe8b86a, 0.02f);
    }
    // The third brick lies at 0.22, the height of the two it rests on.
    for (const Vec3& brick : {Vec3{-1, 0, 0.7f}, {-0.6f, 0, 1}, {-0.8f, 0.22f, 0.85f}}) {
        m.Block(brick, {0.42f, 0.22f, 0.26f}, 0xe0603f, 0.02f);
    }
}

void Window(const MeshBuilder& at, Vec2 size, Paint frame, Paint glass) {
    at.Box({}, {size + 0.18f, 0.12f}, frame);
    at.Box({0, 0, 0.02f}, {size, 0.12f}, glass);
    at.Box({0, 0, 0.04f}, {0.06f, size.y, 0.12f}, frame);
    at.Box({0, 0, 0.04f}, {size.x, 0.06f, 0.12f}, frame);
    at.Box({0, -size.y / 2 - 0.09f, 0.05f}, {size.x + 0.32f, 0.09f, 0.24f}, frame);
}

void Shutters(const MeshBuilder& at, Vec2 windowSize, Paint paint) {
    for (const MeshBuilder& side : at.BothSides()) {
        side.Box({windowSize.x / 2 + 0.23f, 0, 0.02f}, {0.26f, windowSize.y + 0.1f, 0.08f}, paint);
    }
}

void RoundWindow(const MeshBuilder& at, float radius, Paint frame, Paint glass) {
    at.Pitched(90).Torus({0, 0.03f, 0}, radius, 0.07f, frame, 4);
    // Disc, like Text, faces minus z, so it is turned round to look out, and -0.04 becomes 0.04 in
    // front.
    at.Turned(180).Disc({0, 0, -0.04f}, radius, glass);
}

void FrontDoor(const MeshBuilder& at, Paint leaf, Paint frame) {
    at.Extrude({}, Arch(1.15f, 1.65f), 0.14f, frame);
    at.Extrude({0, 0, 0.04f}, Arch(0.9f, 1.52f), 0.14f, leaf);
    at.Sides(6).Ball({-0.28f, 0.7f, 0.14f}, 0.06f, Brass);
    RoundWindow(at.At(0, 1.1f, 0.09f).Scaled(0.6f), 0.28f, frame, LitGlass);
}

void Signboard(const MeshBuilder& at, std::string_view text, float height, Paint board, Paint letters) {
    at.Box({}, {MeshBuilder::TextWidth(text, height) + height, height * 1.8f, 0.1f}, board, 0.03f);
    at.Turned(180).Text({0, 0, -0.06f}, text, height, letters);
}

void GableRoof(const MeshBuilder& at, Vec3 size, Paint tiles, Paint wall, Paint edging) {
    constexpr int Courses = 4;
    constexpr float Overhang = 0.5f;
    at.Taper({}, size, {0, size.z}, wall);
    // For a roof 4.9 wide and 3.5 high the slope is 4.27 plus the overhang, 4.77, in four courses
    // of 1.19.
    const float slope = glm::length(Vec2(size.x / 2, size.y)) + Overhang, course = slope / Courses;
    for (const MeshBuilder& side : at.BothSides()) {
        // Puts the origin at the ridge with x running down the slope, so the rows and edging are
        // placed by their distance from the ridge.
        const MeshBuilder pitch = side.At(0, size.y, 0).Rolled(-std::atan2(size.y, size.x / 2) * RadToDeg);
        for (int row = 0; row < Courses; ++row) {
            // Each row is 0.2 longer than its course and tipped by 5 degrees, so its lower end
            // lies over the next row.
            pitch.At(course * (static_cast<float>(row) + 0.5f), 0.2f, 0)
                .Rolled(5)
                .Box({}, {course + 0.2f, 0.3f, size.z + 0.8f}, row % 2 == 0 ? tiles : tiles.Darker(0.08f), 0.07f);
        }
        pitch.Box({slope / 2, -0.02f, size.z / 2 + 0.3f}, {slope, 0.18f, 0.12f}, edging);
    }
    at.Sides(8).Capsule({0, size.y + 0.25f, -size.z / 2 - 0.3f}, {0, size.y + 0.25f, size.z / 2 + 0.3f}, 0.22f, tiles);
}

void LogWalls(const MeshBuilder& m, Vec3 size, Paint wood) {
    constexpr float Radius = 0.2f;
    m.Block({}, size - Vec3(0.1f, 0, 0.1f), wood.Darker(0.3f));
    // A height of 2.4 gives 6 logs. For other heights the count is rounded, and Row spreads the
    // logs between the lowest and the highest.
    const int logs = static_cast<int>(std::round(size.y / (2 * Radius)));
    for (const MeshBuilder& level : m.Sides(6).Row(logs, {0, Radius, 0}, {0, size.y - Radius, 0})) {
        const Vec3 half = size / 2.0f - 0.1f;
        // Logs run along the front here and along both sides below, raised by 0.1 so that their
        // ends cross at the corners. The back shows the dark core.
        level.Rod({-half.x - 0.4f, 0, half.z}, {half.x + 0.4f, 0, half.z}, Radius, wood);
        for (const MeshBuilder& side : level.BothSides()) {
            side.Rod({half.x, 0.1f, -half.z - 0.3f}, {half.x, 0.1f, half.z + 0.4f}, Radius * 0.9f, wood.Lighter(0.2f));
        }
    }
}

void Railing(const MeshBuilder& at, float width, float height, Paint paint) {
    // The division rounds down, so gaps don't fall below 0.32: a width of 3.6 gives 12 posts,
    // about 0.327 apart.
    const int posts = static_cast<int>(width / 0.32f) + 1;
    for (const MeshBuilder& post : at.Row(posts, {-width / 2, 0, 0}, {width / 2, 0, 0})) {
        post.Block({}, {0.09f, height, 0.07f}, paint);
    }
    at.Box({0, height, 0}, {width + 0.16f, 0.09f, 0.14f}, paint);
}

void Bunting(const MeshBuilder& m, Vec3 from, Vec3 to, int flags) {
    const Path line = Slack(from, to, 0.35f, flags + 1);
    m.Sides(3).Tube(line, 0.02f, Whitewash);
    for (int flag = 1; flag <= flags; ++flag) {
        m.Extrude(line[flag], {{-0.16f, 0}, {0, -0.38f}, {0.16f, 0}}, 0.02f,
                  Glow(Festive[flag % Festive.size()], 0.3f));
    }
}

void FairyLights(const MeshBuilder& m, Vec3 from, Vec3 to, int bulbs) {
    std::size_t count = 0;
    for (const MeshBuilder& bulb : m.Sides(5).Row(bulbs, from, to)) {
        bulb.Ball({}, 0.11f, Glow(Festive[count++ % Festive.size()]));
    }
}

void Pennant(const MeshBuilder& at, float height, Paint cloth) {
    at.Sides(5).Rod({}, {0, height, 0}, 0.035f, Whitewash);
    at.Sides(6).Ball({0, height, 0}, 0.08f, Brass);
    at.Extrude({0, height - 0.3f, 0}, {{0, 0.22f}, {-0.75f, 0}, {0, -0.22f}}, 0.03f, Glow(cloth, 0.3f));
}

void Turret(const MeshBuilder& at, float radius, float height, Paint wall, Paint roof) {
    at.Cylinder({}, radius, height, wall);
    // The eaves stand out to 1.35 times the radius, and the tip is 2.5 radii above the wall:
    // radius 0.32 and height 1.8 end at 2.6.
    at.Lathe({0, height, 0},
             {{0, 0}, {radius * 1.35f, 0}, {radius * 1.35f, 0}, {radius * 0.6f, radius}, {0, radius * 2.5f}}, roof);
}

} // namespace tobbin::content
