#pragma once

#include "content/cast/roster.h"
#include "engine/prelude.h"

#include <array>
#include <string_view>
#include <vector>

namespace tobbin::content {

struct HouseEntry {
    std::string_view name;
    int character;
    int upgrades;
};

/// The houses of the park, the future, the wild west, the arctic and the islands.
inline constexpr std::array<HouseEntry, 5> Houses{{
    {"Blossom Cottage", CharacterId::Sophie, 2},
    {"Neon Heights", CharacterId::Sprocket, 3},
    {"Sunset Ranch", CharacterId::Dusty, 3},
    {"Aurora Lodge", CharacterId::Pip, 3},
    {"Coconut Cove", CharacterId::Kai, 3},
}};

/// The animator states of each upgrade, one a step. Each is tagged with its own name.
inline constexpr std::array<std::string_view, 5> HouseStepStates{"lvl1", "lvl2", "lvl3", "lvl4", "lvl5"};
inline constexpr int HouseSteps = static_cast<int>(HouseStepStates.size());

/// One upgrade of a house's model.
struct HouseStage {
    Ref<Animator> animator; ///< Starts with nothing built. A step's state shows the earlier steps and builds its own.
    Ref<Object> smoke;
};

/// Builds the model under `root`, which belongs at the world's origin: the plot lies beside the home tile, in the menu
/// camera's view.
std::vector<HouseStage> BuildHouseModel(Object& root, int house);

/// The upgrade as it stands once that step, counted from 0, is built; square.
SpritePtr HouseStepPicture(int house, int upgrade, int step);

/// The finished house; 4 wide to 3 high.
SpritePtr HouseShowcase(int house);

} // namespace tobbin::content
