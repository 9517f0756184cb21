#pragma once

#include "content/cast/characters/look.h"

// The pieces that faces, hair and clothes are put together from.
namespace tobbin::content {

namespace Skin {
inline constexpr Paint Fair = 0xffd9bd, Peach = 0xffc59c, Tan = 0xeaa672, Brown = 0xbd7a4e, Deep = 0x96593a;
}
inline constexpr Paint Ink = 0x23204a, Snow = 0xffffff, Gold = 0xffcb2e;

/// On the head's surface with +z pointing out, so many degrees to the right of the nose and above it.
MeshBuilder OnHead(const MeshBuilder& m, float right, float up, float standOff = 0);

// Heads, drawn from their middle.
void Skull(const MeshBuilder& m, Paint paint);
void Brows(const MeshBuilder& m, Paint paint, float frown = -8);
void Cheeks(const MeshBuilder& m, Paint skin);

/// These two are drawn on the surface that `at` faces out of.
void Grin(const MeshBuilder& at, float width = 0.062f);
void Smile(const MeshBuilder& at, float width = 0.055f);

/// Skull, ears, nose, cheeks, brows and a grin.
void HumanHead(const MeshBuilder& m, Paint skin, Paint brows);

/// Close-cut hair over the crown and down to the nape.
void HairCap(const MeshBuilder& m, Paint paint);

/// Locks across the forehead, combed `sweep` degrees to one side.
void Fringe(const MeshBuilder& m, Paint paint, float sweep);

void Eye(const MeshBuilder& at, Paint iris, bool lashes);
Drawing Eyes(Paint iris, bool lashes = false, float standOff = 0);

// Clothes, drawn from between the hips.
void Belt(const MeshBuilder& m, Paint strap, Paint buckle, float girth = 1);
void Collar(const MeshBuilder& m, Paint paint, float thickness = 0.035f);
void Skirt(const MeshBuilder& m, Paint paint, Paint hem, float length = 0.17f);
void Backpack(const MeshBuilder& m, Paint bag, Paint pocket);
void Belly(const MeshBuilder& m, Paint paint, float girth = 1);
void ChestStar(const MeshBuilder& m, Paint paint);
Dangler Cape(Paint cloth, Paint emblem);

/// Five petals facing +z.
void Blossom(const MeshBuilder& at, float radius, Paint petals);

// The body that every look shares, each part drawn from its joint.
void DrawTrunk(const MeshBuilder& m, const Look& look);
void DrawArm(const MeshBuilder& m, const Look& look);
void DrawForearm(const MeshBuilder& m, const Look& look);
void DrawThigh(const MeshBuilder& m, const Look& look);
void DrawShin(const MeshBuilder& m, const Look& look);
void DrawFoot(const MeshBuilder& m, const Look& look);

} // namespace tobbin::content
