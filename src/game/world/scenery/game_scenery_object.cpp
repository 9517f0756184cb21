/*
 * Slides a prop against the player's way while the player crosses its cell, and also plays its
 * clips and spins it. Start sets it at the far end; Update then places it by the player's
 * progress, and leaves its position alone while the player is in another cell.
 */
#include "game/world/scenery/game_scenery_object.h"

#include "engine/animation/animation.h"
#include "game/control/game_data.h"
#include "game/world/cells/cell_direction.h"
#include "game/world/cells/st_cell.h"

namespace tobbin {

void GameSceneryObject::Start() {
    Play(AnimationToPlayOnStart);
    if (const CellPtr cell = CurrentCell.lock(); cell && IsMoving) Place(*cell, 0);
}

void GameSceneryObject::Update() {
    if (const CellPtr cell = CurrentCell.lock(); cell && IsMoving && cell == GameData::PlayerCurrentCell) {
        Play(AnimationToPlayOnActivate);
        Place(*cell, GameData::PlayerTimer);
    }
    if (Rotation != 0) Self().Rotate({Rotation * Time::Delta(), 0, 0});
}

void GameSceneryObject::Play(const std::string& clip) {
    if (clip.empty()) return;
    if (const Ref<Animation> animation = Self().Get<Animation>()) animation->Play(clip);
}

void GameSceneryObject::Place(const stCell& cell, float progress) {
    // Without a compass direction the way is zero, and the prop rests at the cell's position plus
    // the offset.
    Vec3 way = IsCompassPoint(cell.CellDirection) ? Oriented(Axis::Forward, cell.CellDirection) : Vec3(0);
    if (IsOnCrossroad) std::swap(way.x, way.z);
    // With a multiplier of 1, progress 0 is half a cell ahead, 0.5 the middle and 1 half a cell
    // behind.
    const float ahead = (0.5f - progress) * GameConstants::CellSpacing * OffsetMultiplier;
    Self().SetPosition(cell.CellPosition + way * ahead + PositionOffset);
}

} // namespace tobbin
