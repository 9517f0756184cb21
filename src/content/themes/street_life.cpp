/*
 * Makes named templates for a bin lorry, the rubbish it throws and the clouds, each from a
 * function that draws into a MeshBuilder. The rubbish shares one wrapper that sets its pose and
 * size, and the clouds share one that scatters puffs.
 */
#include "content/themes/street_life.h"

#include "content/obstacles/parts.h"

namespace tobbin::content {

namespace {

/// The dumper throws its items tipped forwards and five times enlarged.
TemplatePtr TrashItem(const char* name, Drawing draw) {
    // The scale of 0.2 cancels the fivefold enlargement, so items are drawn at the size they are
    // seen: the 0.36 box is stored as 0.072.
    return ModelTemplate(name,
                         [draw = std::move(draw)](const MeshBuilder& m) { draw(m.Pitched(90).Scaled(0.2f).Sides(8)); });
}

TemplatePtr Cloud(const char* name, int puffs) {
    return ModelTemplate(name, [puffs](const MeshBuilder& m) {
        std::uint64_t seed = 0;
        // The number of puffs also seeds the scatter, so the two clouds are laid out differently.
        // The quarter turn lays the long z range of the area along x.
        for (const MeshBuilder& puff :
             m.Turned(90).Scatter(puffs, {{-1, 0, -4}, {1, 0.8f, 4}}, static_cast<std::uint64_t>(puffs))) {
            puff.Lump({}, {2.4f, 1.4f, 2.2f}, Glow(Gradient(0xd5e6fa, 0xffffff), 0.7f), ++seed, 0.08f);
        }
    });
}

} // namespace

TemplatePtr TrashDumperTemplate() {
    return ModelTemplate("Trash Dumper", [](const MeshBuilder& m) {
        // Only the lorry is turned round. The parts below use the unturned builder, so their z
        // values are not in the lorry's own direction.
        BoxTruck(m.Turned(180), 3.6f, Hue::White, Hue::Green, "BINS");
        m.Taper({0, 0.5f, -1.95f}, {1.1f, 0.7f, 0.3f}, {1.2f, 0.7f}, Hue::Iron, {0, -0.2f});
        for (const MeshBuilder& bag : m.Scatter(4, {{-0.3f, RoofHeight, -1.5f}, {0.3f, RoofHeight, 0.6f}}, 1))
            bag.Lump({}, Vec3(0.36f), Hue::Iron);
    });
}

std::vector<TemplatePtr> TrashItemTemplates() {
    return {
        TrashItem("Trash Bag",
                  [](const MeshBuilder& m) {
                      m.Lump({0, 0.2f, 0}, {0.25f, 0.24f, 0.25f}, Hue::Iron);
                      m.Cone({0, 0.38f, 0}, 0.03f, 0.12f, Hue::Yellow, 0.09f);
                  }),
        TrashItem("Trash Can", [](const MeshBuilder& m) { Barrel(m, 0.14f, 0.34f, Hue::Red, Hue::Steel); }),
        TrashItem("Trash Box", [](const MeshBuilder& m) { Crate(m, Vec3(0.36f)); }),
    };
}

std::vector<TemplatePtr> CloudTemplates() {
    return {Cloud("Small Cloud", 3), Cloud("Large Cloud", 5)};
}

} // namespace tobbin::content
