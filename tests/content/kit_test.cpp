/*
 * Checks the mesh builder by geometry: solids must enclose the volume that their measurements
 * give, and scenery must drop the faces turned away from the track.
 */
#include "content/kit/model.h"

#include <gtest/gtest.h>

namespace tobbin::content {

namespace {

/// Right only for a closed mesh whose faces all point outwards.
float VolumeOf(const Mesh& mesh) {
    // Looks up a corner through the index list, three to a triangle.
    const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    float volume = 0;
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. Faces pointing away from the origin add and the others subtract, which
    // leaves the volume enclosed. A mesh turned inside out gives a negative sum.
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Kit, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The ell covers 2 * 1 + 1 * 1 = 3, so extruding it by 2 gives the 6 expected below.
    const Outline clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Drawing draw;
        float volume;
    } solids[] = {
        {"box",
         [](const MeshBuilder& m) {
             m.Box({}, {1, 2, 3}, {});
         },
         6},
        {"bevelled box", [](const MeshBuilder& m) { m.Box({}, Vec3(2), {}, 0.2f); }, 7.56f},
        {"roof",
         [](const MeshBuilder& m) {
             m.Taper({}, {2, 1, 3}, {0, 3}, {});
         },
         3},
        {"cone", [](const MeshBuilder& m) { m.Faceted().Cone({}, 1, 3, {}); }, Pi},
        {"ball", [](const MeshBuilder& m) { m.Ball({}, 1, {}); }, 4 * Pi / 3},
        {"rod along z",
         [](const MeshBuilder& m) {
             m.Rod({}, {0, 0, 2}, 1, {});
         },
         2 * Pi},
        {"tube",
         [](const MeshBuilder& m) {
             m.Tube({{}, {1, 0, 0}, {3, 0, 0}}, 1, {});
         },
         3 * Pi},
        {"concave extrusion", [&](const MeshBuilder& m) { m.Extrude({}, clockwiseEll, 2, {}); }, 6},
    };
    for (const auto& solid : solids) {
        for (const float flip : {1.0f, -1.0f}) {
            const MeshPtr mesh = BuildMesh([&](const MeshBuilder& m) {
                // Moving and turning a closed solid leaves its volume alone, while a hole would
                // make the sum depend on the position. A flip of -1 mirrors the shape, which
                // reverses its triangles unless the builder turns them back.
                solid.draw(m.At(3, 2, 1).Turned(30).Scaled({flip, 1, 1}).Sides(48));
            });
            // The 1% leaves room for round shapes made of flat sides: a circle of 48 sides has
            // about 0.3% less area than a true one.
            EXPECT_NEAR(VolumeOf(*mesh), solid.volume, solid.volume * 0.01f) << solid.name << " x " << flip;
        }
    }
}

TEST(Kit, SceneryKeepsOnlyTheFacesThatTheRunnerCanSee) {
    const ModelPtr house = BuildModel([](const MeshBuilder& m) {
        m.Grounded().SeenFromTrack().Block({8, 0, 0}, Vec3(4), {});
        m.BoxShadow({8, 0, 0}, {4, 4});
    });
    // Three faces of two triangles each. The shadow must not add to them.
    EXPECT_EQ(house->solid->TriangleCount(), 6) << "the front, the near end and the roof";
    EXPECT_NE(house->sheer, nullptr);
}

} // namespace

} // namespace tobbin::content
