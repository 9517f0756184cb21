#pragma once

#include "content/themes/props/props.h"

#include <functional>

// Parts of buildings and tunnels to the right of the track.
namespace tobbin::content {

/// One wall, as a place to draw flat things on: the origin is the middle of its foot, and it faces -z.
struct Wall {
    MeshBuilder m;
    float width;
};

/// The two walls that a runner sees.
struct Walls {
    Wall front; ///< Faces the track.
    Wall end;   ///< Faces the runner.

    std::array<Wall, 2> Both() const { return {front, end}; }
};

/// A block that reaches from the origin away from the track (+x) and along it (+z).
Walls Shell(const MeshBuilder& m, Vec3 size, Paint paint);

/// A band round a shell, standing out by `overhang`.
void Cornice(const MeshBuilder& m, Vec3 shellSize, float y, float thickness, float overhang, Paint paint);

/// A pitched roof on a shell, its gable towards the runner and filled with `gable`.
void GableRoof(const MeshBuilder& m, Vec3 shellSize, float rise, Paint roof, Paint gable, Paint edge = Hue::White);

struct WindowStyle {
    Vec2 size{0.7f, 1};
    float spacing = 1.5f;
    Paint glass = Hue::Glass;
    Paint frame = Hue::White;
    bool hasBars = false;
};

void WindowPane(const MeshBuilder& m, const WindowStyle& style); ///< Centred on the origin.
void WindowRow(const Wall& wall, float y, const WindowStyle& style);
void Door(const MeshBuilder& m, Paint paint, Paint frame = Hue::White);

/// Hangs from the origin and slopes out towards -z.
void Awning(const MeshBuilder& m, float width, float reach, Paint even, Paint odd);

/// The right half of every tunnel's cross-section, from the floor to the crown. It clears a jump from a vehicle's roof.
inline constexpr Vec2 TunnelProfile[] = {{3.1f, 0}, {3.1f, 1.1f}, {3.1f, 3.7f}, {2.65f, 5.1f}, {1.5f, 6.1f}, {0, 6.4f}};
inline constexpr int TunnelBands = static_cast<int>(std::size(TunnelProfile)) - 1;

/// Lines the right half of a stretch of tunnel in `rings` rings; `paint` gives each panel's colour.
void TunnelLining(const MeshBuilder& m, int rings, const std::function<Paint(int ring, int band)>& paint);

/// The right half of an arch that stands `depth` proud of the lining.
void TunnelRib(const MeshBuilder& m, float depth, float length, Paint paint);

/// Where to draw flat things on the tunnel's right wall.
MeshBuilder TunnelWall(const MeshBuilder& m, float y, float z);

/// The right half of a face with the tunnel's opening in it. `skyline` runs from its outer foot to above the crown.
void PortalFace(const MeshBuilder& m, const Outline& skyline, float depth, Paint paint);

} // namespace tobbin::content
