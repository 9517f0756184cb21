/*
 * Gives the model back to its pool exactly once: m_released turns every later Release into a
 * no-op.
 */
#include "game/world/pools/power_up_object.h"

#include "game/control/cs_mossa_run.h"

namespace tobbin {

void PowerUpObject::Release() {
    if (std::exchange(m_released, true)) return;
    PoolingManager::Recycle(std::exchange(mesh, nullptr));
    if (type == PowerUpType::ChestCard && csMossaRun::Instance) csMossaRun::Instance->SpawnedChestCard = false;
}

} // namespace tobbin
