/*
 * Dresses a character model by swapping the mesh on each part's renderer.
 */
#include "game/player/character_costumes.h"

#include "engine/render/mesh_renderer.h"

namespace tobbin {

void CharacterCostumes::Wear(Object& model, int costume) {
    const Ref<CharacterCostumes> costumes = model.Get<CharacterCostumes>();
    if (!costumes || costume < 0) return;
    for (const Part& part : costumes->parts) {
        // Checked per part: one with two meshes ignores costume 2 while others still change.
        if (costume < std::ssize(part.meshes)) part.renderer->mesh = part.meshes[costume];
    }
}

} // namespace tobbin
