#pragma once

#include "content/houses/house_design.h"

// Pieces that the houses share. Those that go on a wall face +z.
namespace tobbin::content {

inline constexpr Paint Whitewash = 0xfffaf0, Timber = 0xa8672f, Brass = Glow(0xffc82e, 0.3f);
inline constexpr Paint DayGlass = Glow(Gradient(0x4fb4f5, 0xc4eeff), 0.5f);
inline constexpr Paint LitGlass = Glow(Gradient(0xffb83c, 0xfff0a8));

/// What is there before anything is built.
void Plot(const MeshBuilder& m, const PlotPaints& paints);

/// The hill under a plot, with a flight of steps up its front. Its top is at y = 0.
void Knoll(const MeshBuilder& m, float height, const PlotPaints& paints);

/// Planks, bricks and a sign that say "build here".
void BuildingSite(const MeshBuilder& m);

void Window(const MeshBuilder& at, Vec2 size, Paint frame, Paint glass);
void Shutters(const MeshBuilder& at, Vec2 windowSize, Paint paint);
void RoundWindow(const MeshBuilder& at, float radius, Paint frame, Paint glass);
void FrontDoor(const MeshBuilder& at, Paint leaf, Paint frame);
void Signboard(const MeshBuilder& at, std::string_view text, float height, Paint board, Paint letters);

/// A roof whose gable faces +z; `size` is that of the gable wall and the depth.
void GableRoof(const MeshBuilder& at, Vec3 size, Paint tiles, Paint wall, Paint edging);

/// Walls of round logs that cross at the corners.
void LogWalls(const MeshBuilder& m, Vec3 size, Paint wood);

/// Along x.
void Railing(const MeshBuilder& at, float width, float height, Paint paint);
void Bunting(const MeshBuilder& m, Vec3 from, Vec3 to, int flags);
void FairyLights(const MeshBuilder& m, Vec3 from, Vec3 to, int bulbs);
void Pennant(const MeshBuilder& at, float height, Paint cloth);
void Turret(const MeshBuilder& at, float radius, float height, Paint wall, Paint roof);

} // namespace tobbin::content
