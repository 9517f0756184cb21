#pragma once

#include "content/themes/props/props.h"

#include <functional>

// A theme's backdrop is flat scenery standing in a ring round the camera, drawn from back to front.
// One unit in it is seen as one degree; y 0 is level with the eye, and the run camera sees up to about y 9.
namespace tobbin::content {

/// Where the land's edge is hidden by the nearer world. Far shapes stand on it.
inline constexpr float PanoramaFoot = -6;

/// A place in the ring, `degrees` to the right of straight ahead.
MeshBuilder Bearing(const MeshBuilder& m, float degrees);

/// Draws at `count` even bearings, beginning straight ahead; `draw` also gets a number from 0 to 1 of its own.
void AllRound(const MeshBuilder& m, int count, int seed,
              const std::function<void(const MeshBuilder&, float chance)>& draw);

void Sun(const MeshBuilder& m, float radius, Paint paint);
void Stars(const MeshBuilder& m);
void FlatCloud(const MeshBuilder& m, Paint paint);
void CloudsAllRound(const MeshBuilder& m, Paint paint);

// Ranges of far shapes up to `height`. Their paint should begin in the horizon's colour.
void Towers(const MeshBuilder& m, float height, Paint paint, int seed);
void Hills(const MeshBuilder& m, float height, Paint paint, int seed);
void Peaks(const MeshBuilder& m, float height, Paint paint, Paint caps, int seed);

} // namespace tobbin::content
