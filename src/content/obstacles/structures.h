#pragma once

#include "content/obstacles/obstacle_art.h"
#include "content/obstacles/obstacle_shapes.h"

// The obstacles whose shapes all themes share, each in its own colours. They are drawn from their near end.
namespace tobbin::content {

void DrawRamp(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim);
void DrawRail(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim);
void DrawDeck(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim);
void DrawDeckBeam(const MeshBuilder& m, const Trim& trim);

/// A block of scaffolding, boarded up, that fills one lane.
void DrawHoarding(const MeshBuilder& m, float length, float height, const Trim& trim);
void DrawMarker(const MeshBuilder& m, const Trim& trim);
void DrawSpring(const MeshBuilder& m, const ObstacleShape& shape);
void DrawTunnelBlock(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim);
void DrawPipe(const MeshBuilder& m, const ObstacleShape& shape, const Trim& trim);

/// Painted on the ground, pointing along the track.
void DrawArrow(const MeshBuilder& m, float width, Paint paint);

/// A scowling prankster who stands on the origin and faces the runner.
void DrawEnemy(const MeshBuilder& m, const ObstacleArt& art);

} // namespace tobbin::content
