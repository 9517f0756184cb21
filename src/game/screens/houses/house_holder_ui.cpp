/*
 * Fills in the hub's house cards and switches the menu world to the house of a chosen card.
 * Viewing writes the current house into csMossaRun, swaps the model and rebuilds the world in that
 * house's starting theme. HouseHolderUI::Update watches the same current house and unlocks its
 * successor once it is fully built.
 */
#include "game/screens/houses/house_holder_ui.h"

#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/editor/re_main.h"
#include "game/foundation/text/text.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/world/environment/bmx_environment_manager.h"
#include "game/world/environment/tobbin_run_environment.h"
#include "game/world/pools/pooling_manager.h"
#include "game/world/track/track_loaders.h"

namespace tobbin {
namespace {

void RebuildMenuWorld(csMossaRun& game, enCellTheme theme) {
    const auto index = static_cast<std::size_t>(theme);
    // A theme with no environment leaves the old world and the current theme alone. A negative one
    // is caught too, as the cast makes it a huge index.
    if (index >= game.environments.size()) return;
    GameData::CurrentTheme = theme;
    game.DestroyAllCells(); // They go back to the pools, so those are emptied after them.
    PoolingManager::_NUKE();

    const Ref<TobbinRunEnvironment> world =
        REMain::IsInTestingMode ? REMain::testEnvironment : game.environments[index];
    // The segment loader is given the new environment before InitialSetUp builds from it.
    QVSegmentLoader::SetNewEnvironment(world);
    BMXEnvironmentManager::Instance().LoadEnvironment(world->theme);
    game.InitialSetUp(world, world->obstaclePack, world->theme);
}

} // namespace

void HousesMainMenuUIItem::SetUp() {
    const auto& houses = csMossaRun::Instance->houses;
    const TobbinRunHouses& house = *houses.at(houseID);
    if (houseNameText) houseNameText->SetText(house.houseName);
    ShowIfPresent(lockedBackground, !house.isUnlocked);
    // The first house has no predecessor to name, and stopping here keeps houseID - 1 from going
    // below 0.
    if (house.isUnlocked || houseID == 0 || !lockedText) return;
    lockedText->SetText(
        fmt::format("{} is locked. Finish building {} to unlock!", house.houseName, houses[houseID - 1]->houseName));
}

void HousesMainMenuUIItem::Viewing() {
    csMossaRun& game = *csMossaRun::Instance;
    game.houseID = houseID;
    game.currentHouse = game.houses.at(houseID);

    if (game.upgradeObjectClone) {
        game.upgradeObjectClone->Self().SetActive(false);
        game.upgradeObjectClone->Self().Destroy();
    }
    game.upgradeObjectClone = game.currentHouse->InstantiateModel();
    RebuildMenuWorld(game, game.currentHouse->startingArea);
}

void HouseHolderUI::SetUp() {
    float x = 0;
    for (const Ref<HousesMainMenuUIItem>& card : houses) {
        const Vec3 place = card->Self().LocalPosition();
        card->Self().SetParent(Self(), false);
        // The exchange hands out the old x and moves it on, so cards stand at 0, 1.4, 2.8 and so
        // on, with their own y and z kept.
        card->Self().SetLocalPosition({std::exchange(x, x + CardSpacing), place.y, place.z});
        card->SetUp();
    }
}

void HouseHolderUI::Update() {
    const csMossaRun& game = *csMossaRun::Instance;
    if (!game.currentHouse || !game.currentHouse->IsFullyBuilt()) return;
    const int next = game.currentHouse->houseID + 1;
    // The last house has no successor: with three houses, house 2 gives next = 3 and stops. The
    // second test ends the calls once the next house is unlocked.
    if (next >= std::ssize(game.houses) || game.houses[next]->isUnlocked) return;

    Log::Debug("ZTHouses: UnlockNextHouse() / HouseHolderUI");
    game.currentHouse->UnlockNextHouse();
}

void HouseLockedPopup::AssignHouseDetails(const TobbinRunHouses& house, const TobbinRunHouses& previous) {
    UnlockName->SetText(house.houseName);
    BuildToUnlock->SetText(fmt::format("BUILD {} TO UNLOCK", ToUpper(previous.houseName)));
    EnvironmentIcon->sprite = house.HouseShowcase;
}

} // namespace tobbin
