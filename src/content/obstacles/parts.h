#pragma once

#include "content/obstacles/obstacle_art.h"
#include "content/obstacles/obstacle_shapes.h"
#include "content/themes/props/props.h"

// What the themes' obstacles are put together from. All are centred on the origin and face -z.
namespace tobbin::content {

/// The builder for a vehicle's left side and, mirrored, its right, as places to draw flat things on.
std::array<MeshBuilder, 2> Flanks(const MeshBuilder& m, float halfWidth = BodyWidth / 2);

/// A pair of wheels, `z` along the vehicle.
void Axle(const MeshBuilder& m, float z, float radius = 0.27f, Paint hub = Hue::Steel);
void SpokedAxle(const MeshBuilder& m, float z, float radius, Paint paint);

/// Headlights, a grille and a bumper on the face at the origin.
void Nose(const MeshBuilder& m, float y, Paint bumper = Hue::Steel);
void Windscreen(const MeshBuilder& m, Vec2 size);

/// Windows along both sides, between two places along z.
void SideWindows(const MeshBuilder& m, float fromZ, float toZ, float y, Vec2 size, Paint glass = Hue::Glass);
void SideBand(const MeshBuilder& m, float length, float y, float height, Paint paint);

/// A row of hatches or stripes, which show a rider on the roof how fast it passes and where it ends.
void RoofPanels(const MeshBuilder& m, float length, int count, Vec2 size, Paint paint);

void BusTrailer(const MeshBuilder& m, float length, Paint body, Paint top); ///< A bus without its face.
void Bus(const MeshBuilder& m, float length, Paint body, Paint top, std::string_view destination);
void BoxTruck(const MeshBuilder& m, float length, Paint cab, Paint box, std::string_view trade);
void Container(const MeshBuilder& m, float length, Paint paint); ///< From 0.45 up to the roof.

/// A toy-sized car that is low enough to jump.
void Runabout(const MeshBuilder& m, Paint body, Paint roof);

/// A plank with warning stripes on its face.
void StripedPlank(const MeshBuilder& m, Vec3 size, Paint ground, Paint stripes);

/// The classic hurdle: two striped planks on feet.
void Roadblock(const MeshBuilder& m, Paint stripes, Paint ground = Hue::White);

/// A post at each edge of the lane.
void Posts(const MeshBuilder& m, float height, Paint paint, float radius = 0.055f);

/// The board of a slide-under, with arrows pointing at the gap below it.
void DuckBoard(const MeshBuilder& m, Paint board, Paint arrows);

/// The arrows alone. Every slide-under has them, whatever it is made of.
void DuckArrows(const MeshBuilder& m, Paint paint);

/// A thin striped pole to go over or under, without what holds it up.
void LowPole(const MeshBuilder& m, Paint even, Paint odd);

} // namespace tobbin::content
