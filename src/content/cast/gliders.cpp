#include "content/cast/rides.h"
#include "content/cast/roster.h"

namespace tobbin::content {

namespace {

enum class Wing { Delta, Scalloped, Feathered, Swept };

struct GliderDesign {
    std::string_view name;
    Wing wing;
    Paint sail, stripe, badge;
};

constexpr std::array<GliderDesign, GliderCount> Designs{{
    {"Boy", Wing::Scalloped, 0x35c2e8, 0xffffff, 0xff9d21},
    {"Eric", Wing::Feathered, 0xff5c9e, 0xffd93b, 0xffffff},
    {"Girl", Wing::Delta, 0x8a4dff, 0xffc22e, 0xffffff},
    {"Ninja", Wing::Scalloped, 0x38407e, 0xff3f4f, 0xffffff},
    {"Cheetah", Wing::Swept, 0xffb733, 0x6b3a1e, 0x15bfa8},
    {"Daredevil", Wing::Swept, 0x2b78ff, 0xff4040, 0xffcb2e},
    {"Hipster", Wing::Delta, 0x27bd8a, 0xfff3d9, 0xff6247},
    {"Robot", Wing::Swept, 0xe4ecfa, Glow(0x5ff5ff), 0xff7a2b},
    {"Sam", Wing::Feathered, 0x17b8d9, 0xff8a2b, 0xffe03b},
    {"Monkey", Wing::Feathered, 0x3fbf4a, 0x9be04a, 0xffe03b},
    {"Mirelle", Wing::Feathered, 0xff7ac8, 0xffffff, 0xffcb2e},
    {"Tarquel", Wing::Scalloped, 0x5346d8, 0x9146d8, 0xffcb2e},
    {"Wrestler", Wing::Feathered, 0xb9702f, 0xfff0cf, 0xf03e48},
    {"Skarvo", Wing::Scalloped, 0xf3ead2, 0xd4323f, 0x2f2b55},
    {"Footballer", Wing::Delta, 0xf2413f, 0xffffff, 0x2b8cff},
    {"Santa", Wing::Delta, 0xec3240, 0x27a85c, 0xffffff},
}};

constexpr int Panels = 5;
constexpr Vec2 Nose{0, 0.62f}, Tip{1.15f, -0.2f};

/// One panel of the right wing, fanning out from the nose. Panel 0 lies along the keel.
Outline PanelOutline(Wing wing, int panel) {
    const Vec2 keel{0, wing == Wing::Swept ? -0.1f : -0.42f};
    const Vec2 tip = wing == Wing::Swept ? Vec2(Tip.x, -0.55f) : Tip;
    const Vec2 inner = Lerp(keel, tip, static_cast<float>(panel) / Panels);
    const Vec2 outer = Lerp(keel, tip, static_cast<float>(panel + 1) / Panels);
    const float bulge = wing == Wing::Scalloped ? -0.11f : wing == Wing::Feathered ? 0.2f : 0.01f;
    const Vec2 middle = (inner + outer) / 2.0f;
    return {Nose, inner, middle + (middle - Nose) * bulge, outer};
}

void DrawGlider(const MeshBuilder& m, const GliderDesign& design) {
    constexpr Paint Frame = 0xe9edf7;
    constexpr Vec3 Hub{0, 1.36f, 0.2f}, Grip{0.36f, 0.52f, 0.45f};
    for (const MeshBuilder& side : m.Sides(5).BothSides()) {
        const MeshBuilder sail = side.At(Hub).Pitched(-14).Rolled(7).Pitched(90);
        for (int panel = 0; panel < Panels; ++panel) {
            sail.Extrude({}, PanelOutline(design.wing, panel), 0.02f, panel % 2 == 0 ? design.sail : design.stripe);
        }
        sail.Capsule({Nose, 0}, {PanelOutline(design.wing, Panels - 1).back(), 0}, 0.03f, design.badge);
        sail.Polygon({0.36f, 0.05f, -0.014f}, StarOutline(5, 0.15f, 0.07f), Glow(design.badge, 0.3f));
        side.Tube({Hub + Vec3(0.3f, 0.06f, 0.1f), Grip, {0, Grip.y, Grip.z}}, 0.018f, Frame);
    }
    m.Sides(4).Rod(Hub - Vec3(0, 0.06f, 0.25f), {0, 0.6f, 0}, 0.012f, Frame);
}

} // namespace

std::string GliderPath(int id) {
    return "Gliders/Handglider_" + std::string(Designs.at(id).name);
}

TemplatePtr GliderTemplate(int id) {
    return ModelTemplate(GliderPath(id), [id](const MeshBuilder& m) { DrawGlider(m, Designs.at(id)); });
}

} // namespace tobbin::content
