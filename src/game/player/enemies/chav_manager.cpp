/*
 * Keeps street enemies in two lists, those in play and those waiting, and moves them between the
 * two. Place reuses the enemy that has waited longest and builds a new one only when none waits;
 * OnUpdate puts away those whose ChavActive has gone false. Both start by dropping references to
 * destroyed objects, so that the code after them can use each entry directly.
 */
#include "game/player/enemies/chav_manager.h"

#include "game/control/game_data.h"
#include "game/player/enemies/chav.h"
#include "game/world/cells/st_cell.h"
#include "game/world/pools/pooling_manager.h"

namespace tobbin {

void ChavManager::AddChav(const stCell& cell) {
    Place(cell, Random::Range(0, SlotsPerCell));
    // The two overloads count in different totals: a random slot here, a chosen slot in
    // ChavsSpawned.
    ++GameData::ChavsAboutToSpawn;
}

void ChavManager::AddChav(const stCell& cell, int slot) {
    Place(cell, slot);
    ++GameData::ChavsSpawned;
}

void ChavManager::Place(const stCell& cell, int slot) {
    ForgetDestroyed();
    if (InactiveChavs.empty()) {
        Chavs.emplace_back(InstantiateNewChav(Random::Range(0, static_cast<int>(ChavTemplates.size()))));
    } else {
        Chavs.push_back(InactiveChavs.front());
        InactiveChavs.erase(InactiveChavs.begin());
    }
    Chavs.back()->SetObjectActive();
    // This sets ChavActive, without which the next OnUpdate would put the enemy straight back.
    Chavs.back()->OnStart(cell.CellPosition, cell.CellDirection, slot);
}

Chav& ChavManager::InstantiateNewChav(int templateIndex) {
    Object& body = *PoolingManager::Create(ChavTemplates.at(templateIndex))->SceneObject();
    body.SetParent(&Self());
    // A body from the pool may already carry the component from earlier use.
    Chav& chav = body.GetOrAdd<Chav>();
    chav.ShadowTemplate = ShadowTemplate;
    return chav;
}

void ChavManager::DestroyAll() {
    ForgetDestroyed();
    for (const Ref<Chav>& chav : Chavs) {
        chav->SetShadowOffscreen();
        chav->ChavActive = false;
    }
    // Nothing is destroyed: with ChavActive cleared, this update moves the whole list to the
    // waiting one.
    OnUpdate();
}

void ChavManager::OnUpdate() {
    ForgetDestroyed();
    for (int index = 0; index < std::ssize(Chavs); ++index) UpdateChav(index);
}

void ChavManager::UpdateChav(int& index) {
    const Ref<Chav> chav = Chavs.at(index);
    if (chav->ChavActive) return;
    chav->SetObjectInactive();
    InactiveChavs.push_back(chav);
    // Erasing at 2 leaves index at 1, and the loop's increment returns it to 2, where the next
    // enemy now sits.
    Chavs.erase(Chavs.begin() + index--);
}

// The enemies are pooled, and the pools are emptied when the world is cleared for a new run.
void ChavManager::ForgetDestroyed() {
    const auto isDestroyed = [](const Ref<Chav>& chav) { return !chav; };
    std::erase_if(Chavs, isDestroyed);
    std::erase_if(InactiveChavs, isDestroyed);
}

} // namespace tobbin
