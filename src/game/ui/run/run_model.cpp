/*
 * Builds the model that run menus display, from the character, costume and board recorded for the
 * run.
 */
#include "game/ui/run/run_model.h"

#include "game/control/game_data.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/character_costumes.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/world/layers.h"

namespace tobbin {

Object& MakeRunModel(Ref<Object> parent) {
    BMXCharaceBikeManager& models = *BMXCharaceBikeManager::Instance;
    models.ClearCharacters();
    Object& character = Instantiate(models.LoadCharacter(GameData::CharacterUsedOnRun), parent);
    CharacterCostumes::Wear(character, GameData::CharacterCostumeUsedOnRun);
    HelmetControllerFootballer::HideOptionalItem(character);
    // Without a board the character stands alone. Attach it before the layer is set, or the
    // recursion would miss it.
    if (const TemplatePtr board = models.LoadHoverboard(GameData::BikeUsedOnRun)) Instantiate(board, character);
    character.SetLayerRecursively(Layers::UI);
    return character;
}

} // namespace tobbin
