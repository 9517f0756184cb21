/*
 * Pairs each slot with the held chest at the same index: with two chests and four slots, the first
 * two show their sprites and the rest are hidden.
 */
#include "game/ui/chest_slots.h"

#include "engine/ui/graphic.h"
#include "game/progression/chests/chest_manager.h"

namespace tobbin {

void ShowHeldChests(std::initializer_list<Ref<ui::Image>> slots) {
    const std::vector<Ref<Chest>>& held = ChestManager::instance->curChests;
    std::size_t index = 0;
    for (const Ref<ui::Image>& slot : slots) {
        slot->Self().SetActive(index < held.size());
        if (index < held.size()) slot->sprite = held[index]->thisChest;
        ++index;
    }
}

} // namespace tobbin
