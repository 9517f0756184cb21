#pragma once

#include "content/kit/mesh_builder.h"
#include "content/themes/props/palette.h"

#include <span>

// Things that several themes are furnished with. Each stands on its builder's origin; flat ones face -z.
namespace tobbin::content {

// Ground, for the length of one stretch.
/// A strip between two distances to the right of the track's middle; its gradient runs outwards.
void Strip(const MeshBuilder& m, float fromX, float toX, float y, Paint paint);

/// A strip of `count` slabs along the track, in two alternating shades.
void Paving(const MeshBuilder& m, float fromX, float toX, float y, int count, Paint even, Paint odd);

/// The whole track, `halfWidth` to each side, laid in staggered slabs or boards whose tones differ by up to `mottle`.
/// With a `joint` between them, something darker must lie just beneath.
void Slabs(const MeshBuilder& m, float halfWidth, int columns, int rows, Paint paint, float mottle, float joint = 0);
void Kerb(const MeshBuilder& m, float x, float height, Paint even, Paint odd);

/// Dashes between the right lane and the middle one.
void LaneDashes(const MeshBuilder& m, Paint paint, int count = 5, float length = 1.8f);

/// Flat, irregular spots: tufts, puddles, worn places.
void Patches(const MeshBuilder& m, int count, Bounds area, float radius, Paint paint, int seed);

// Plants and stones.
void RoundTree(const MeshBuilder& m, Paint leaves = Hue::Leaf, int seed = 1);
void Pine(const MeshBuilder& m, Paint needles, Paint tips);

// Plainer, for the back rows.
void FarTree(const MeshBuilder& m, Paint leaves, int seed);
void FarPine(const MeshBuilder& m, Paint needles, Paint tips);

void Palm(const MeshBuilder& m, float lean = 1); ///< Leans towards -x.
void Bush(const MeshBuilder& m, Paint leaves = Hue::Leaf, int seed = 1);
void Hedge(const MeshBuilder& m, Vec3 size, Paint leaves = Hue::Leaf);
void Flowers(const MeshBuilder& m, Paint petals, int seed = 1);
void Rock(const MeshBuilder& m, Vec3 radii, Paint paint, int seed = 1);

// Furniture.
void StreetLamp(const MeshBuilder& m, Paint post, Paint banner); ///< Its arm reaches towards -x.
void Lantern(const MeshBuilder& m, Paint post, float height = 2.4f);
void Bench(const MeshBuilder& m, Paint slats);
void Parasol(const MeshBuilder& m, Paint even, Paint odd, float radius = 1.1f, float height = 2);
void Barrel(const MeshBuilder& m, float radius, float height, Paint staves, Paint hoops = Hue::Iron);
void Crate(const MeshBuilder& m, Vec3 size, Paint wood = Hue::Wood);
void Balloon(const MeshBuilder& m, Paint even, Paint odd); ///< A hot-air balloon, 4 high.
void Birds(const MeshBuilder& m, Paint feathers);

// Fences run along +z.
void PicketFence(const MeshBuilder& m, float length, Paint paint = Hue::White);
void RailFence(const MeshBuilder& m, float length, float height, Paint paint, float thickness = 0.09f);

/// Pennants on a line across the track, whose ends are `height` up, `reach` to each side.
void Bunting(const MeshBuilder& m, float reach, float height, std::span<const Paint> colours = Hue::Festive);
void StringOfLights(const MeshBuilder& m, float reach, float height, std::span<const Paint> colours = Hue::Festive);

/// A cone of `panels` wedges in two colours, for tents and parasols.
void StripedCone(const MeshBuilder& m, float radius, float height, int panels, Paint even, Paint odd,
                 float topRadius = 0);

// Markings and signs, centred on the origin.
void Stripes(const MeshBuilder& m, Vec2 size, Paint paint, int count = 4); ///< Slanted, with gaps between them.
void Chevron(const MeshBuilder& m, float width, Paint paint);              ///< Points down.
void NoEntry(const MeshBuilder& m, float radius);
void Halo(const MeshBuilder& m, float radius, Paint paint, float strength = 0.5f);
void Signboard(const MeshBuilder& m, std::string_view text, float height, Paint board, Paint letters,
               Paint rim = Hue::White);

} // namespace tobbin::content
