/*
 * Builds the catalogue in order: characters and boards come first, because the houses are made
 * from the registry they fill, and both are handed back to the caller.
 */
#include "content/catalogue/catalogue.h"

#include "content/pickups/pickups.h"
#include "game/player/models/bmx_charace_bike_manager.h"
#include "game/progression/daily/daily_task_manager.h"

namespace tobbin::content {

Catalogue BuildCatalogue() {
    Object& root = Object::Create("Catalogue");
    BMXCharaceBikeManager& registry = AddCharactersAndBoards(root);
    AddAwards(root);
    AddChests();
    root.AddChild("DailyTaskManager").Add<DailyTaskManager>().LetterTemplate = LetterTemplate();
    return {AddHouses(root, registry), registry};
}

} // namespace tobbin::content
