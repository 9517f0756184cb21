#include "game/world/environment/bmx_environment_manager.h"

#include "game/control/cs_mossa_run.h"
#include "game/world/environment/tobbin_run_environment.h"

namespace tobbin {

BMXEnvironmentManager& BMXEnvironmentManager::Instance() {
    static BMXEnvironmentManager manager;
    return manager;
}

void BMXEnvironmentManager::Initialise() {
    if (std::exchange(m_hasInitialised, true)) return;
    for (const Ref<TobbinRunEnvironment>& environment : csMossaRun::Instance->environments) environment->Create();
}

void BMXEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    if (IsLoaded(theme)) m_loaded.reset();
}

} // namespace tobbin
