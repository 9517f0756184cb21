#pragma once

#include "content/kit/paint.h"
#include "engine/render/mesh.h"

#include <array>
#include <string_view>
#include <vector>

namespace tobbin::content {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// The triangles drawn so far.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> sheer; ///< See-through, in the order drawn.
};

/// Draws shapes into a model. A builder is a small value: At, Turned and the like return another that draws into the
/// same model from a new place or in a new manner, so a prop is a function of a builder.
///
///     void Tree(const MeshBuilder& m) {
///         m.Cylinder({}, 0.2f, 2, 0x8a5a3c);
///         m.Faceted().Ball({0, 2.6f, 0}, 1.1f, Gradient(0x3f9e45, 0x8fdc5a));
///     }
///     for (const MeshBuilder& side : m.BothSides()) Tree(side.At(4, 0, 0));
class MeshBuilder {
public:
    explicit MeshBuilder(Geometry& target) : m_target(&target) {}

    // Placing. Each is relative to this builder.
    MeshBuilder At(Vec3 offset) const;
    MeshBuilder At(float x, float y, float z) const { return At({x, y, z}); }
    MeshBuilder Rotated(Vec3 eulerDegrees) const;
    MeshBuilder Turned(float degrees) const { return Rotated({0, degrees, 0}); }  ///< 90 points +z along +x.
    MeshBuilder Pitched(float degrees) const { return Rotated({degrees, 0, 0}); } ///< 90 points +y along +z.
    MeshBuilder Rolled(float degrees) const { return Rotated({0, 0, degrees}); }  ///< 90 points +y along -x.
    MeshBuilder Scaled(Vec3 scale) const;
    MeshBuilder Scaled(float scale) const { return Scaled(Vec3(scale)); }
    MeshBuilder Mirrored() const { return Scaled({-1, 1, 1}); }

    /// At `from`, with +y pointing at `to`.
    MeshBuilder Aimed(Vec3 from, Vec3 to) const;

    // Repeating.
    std::array<MeshBuilder, 2> BothSides() const { return {*this, Mirrored()}; }
    std::array<MeshBuilder, 2> BothEnds() const { return {*this, Scaled({1, 1, -1})}; }
    std::vector<MeshBuilder> Row(int count, Vec3 first, Vec3 last) const;
    std::vector<MeshBuilder> Around(int count, Vec3 axis = Axis::Up) const;

    /// Places in the box, each with its own turn and a scale within `sizeSpread` of 1.
    std::vector<MeshBuilder> Scatter(int count, Bounds area, std::uint64_t seed, float sizeSpread = 0.25f) const;

    // Manner.
    /// Round shapes show their flat faces. They are smooth otherwise.
    MeshBuilder Faceted(bool faceted = true) const;

    /// Round shapes get this many sides; 12 otherwise.
    MeshBuilder Sides(int sides) const;

    /// Darkens what is within `height` of the model's y 0, and leaves out faces that lie on it.
    MeshBuilder Grounded(float height = 1, float strength = 0.3f) const;

    /// Leaves out faces that cannot be seen when looking along +z from above the model's z axis.
    MeshBuilder SeenFromTrack(bool only = true) const;

    // Solids.
    /// A bevel rounds the edges off: 44 triangles in place of 12.
    void Box(Vec3 center, Vec3 size, Paint paint, float bevel = 0) const;

    /// A box standing on `base`.
    void Block(Vec3 base, Vec3 size, Paint paint, float bevel = 0) const;

    /// A block whose top has another width and depth, and is moved by `lean` in x and z. A top of no width is a roof.
    void Taper(Vec3 base, Vec3 size, Vec2 topSize, Paint paint, Vec2 lean = {}) const;

    /// A square bar.
    void Beam(Vec3 from, Vec3 to, float thickness, Paint paint) const;

    /// Spins a profile of (radius, y), listed from bottom to top, about y. A point given twice is a sharp edge.
    void Lathe(Vec3 base, const Outline& profile, Paint paint) const;
    void Cylinder(Vec3 base, float radius, float height, Paint paint, float bevel = 0) const;
    void Cone(Vec3 base, float radius, float height, Paint paint, float topRadius = 0) const;
    void Rod(Vec3 from, Vec3 to, float radius, Paint paint) const;
    void Capsule(Vec3 from, Vec3 to, float radius, Paint paint, float endRadius = -1) const;
    void Ball(Vec3 center, float radius, Paint paint) const { Ellipsoid(center, Vec3(radius), paint); }
    void Ellipsoid(Vec3 center, Vec3 radii, Paint paint) const;
    void Dome(Vec3 base, Vec3 radii, Paint paint) const;

    /// Lies flat, round y.
    void Torus(Vec3 center, float radius, float thickness, Paint paint, int tubeSides = 6) const;

    /// A faceted ellipsoid with its corners pushed about: rocks, foliage, snow.
    void Lump(Vec3 center, Vec3 radii, Paint paint, std::uint64_t seed = 1, float roughness = 0.16f) const;

    /// An outline in x and y, of either winding and not crossing itself, given a depth along z.
    void Extrude(Vec3 center, const Outline& outline, float depth, Paint paint, float bevel = 0) const;

    /// Closed at both ends. It narrows to `endRadius` if that is given.
    void Tube(const Path& path, float radius, Paint paint, float endRadius = -1) const;

    // Flat things, seen from one side. Those in x and y face -z, as the run camera sees them.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Paint paint) const;     ///< Clockwise.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint paint) const; ///< Clockwise; a and d are its bottom.
    void Decal(Vec3 center, Vec2 size, Paint paint) const;
    void Polygon(Vec3 center, const Outline& outline, Paint paint) const;
    void Disc(Vec3 center, float radius, Paint paint) const;
    void Ring(Vec3 center, float innerRadius, float radius, Paint paint) const;

    /// Faces up; its gradient runs along +z.
    void Floor(Vec3 center, Vec2 size, Paint paint) const;

    /// Capitals, digits and "!?+-.'&", read from -z even in a mirrored builder. With a depth they are solid.
    void Text(Vec3 center, std::string_view text, float height, Paint paint, float depth = 0) const;
    static float TextWidth(std::string_view text, float height);

    // Soft shadows, just above `base`.
    void Shadow(Vec3 base, Vec2 radii, float strength = 0.35f) const;
    void BoxShadow(Vec3 base, Vec2 size, float softness = 0.35f, float strength = 0.4f) const;

private:
    using Index = std::uint32_t;

    /// Rings of equally many points, joined in order. The last point of a ring joins its first.
    struct Skin {
        std::vector<Vec3> points, normals;
        int ringSize = 0;
    };

    MeshBuilder Transformed(const Mat4& matrix) const;
    Index AddVertex(Vec3 position, Vec3 normal, const Paint& paint, float shade) const;
    void AddTriangle(Index a, Index b, Index c, const Paint& paint) const;
    bool IsHidden(Vec3 corner, Vec3 normal) const;

    /// A convex face whose paint is shaded from y `span.x` to `span.y`.
    void AddFace(std::initializer_list<Vec3> corners, const Paint& paint, Vec2 span) const;
    void AddSkin(const Skin& skin, const Paint& paint) const;
    void AddBevelledBox(Vec3 half, float bevel, const Paint& paint) const;

    Geometry* m_target;
    Mat4 m_matrix{1};
    glm::mat3 m_normalMatrix{1};
    bool m_mirrored = false;
    bool m_faceted = false;
    bool m_seenFromTrack = false;
    int m_sides = 12;
    float m_groundedHeight = 0;
    float m_groundedStrength = 0;
};

// Outlines and paths.
Outline StarOutline(int points, float radius, float innerRadius);
Outline RoundedOutline(Vec2 size, float cornerRadius, int cornerSteps = 3);

/// Anticlockwise from +x, both ends included.
Outline ArcOutline(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps);
Path ArcPath(Vec3 center, Vec2 radii, float fromDegrees, float toDegrees, int steps); ///< In x and y.

/// The pen strokes of a character, on a grid 4 wide and 6 high.
std::vector<Outline> LetterStrokes(char character);

/// A smooth curve through the points.
Path Spline(const Path& through, int stepsBetween = 4);

/// A rope that hangs `sag` below the straight line at its middle.
Path Slack(Vec3 from, Vec3 to, float sag, int steps);

} // namespace tobbin::content
