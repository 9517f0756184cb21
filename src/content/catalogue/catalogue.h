#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {
class BMXCharaceBikeManager;
class TobbinRunHouses;
} // namespace tobbin

// What the player can own and earn: its prices, levels, goals and odds.
namespace tobbin::content {

struct Catalogue {
    std::vector<Ref<TobbinRunHouses>> houses;
    Ref<BMXCharaceBikeManager> registry;
};

/// Adds all of the below, and the word hunt, to the scene. The controller and the screens are built after it.
Catalogue BuildCatalogue();

BMXCharaceBikeManager& AddCharactersAndBoards(Object& parent);
std::vector<Ref<TobbinRunHouses>> AddHouses(Object& parent, const BMXCharaceBikeManager& registry);
void AddAwards(Object& parent);
/// At the top of the scene, since it outlives it.
void AddChests();

} // namespace tobbin::content
