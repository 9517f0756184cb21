/*
 * Tracks which theme's scenery records may hand out their templates. LoadEnvironment and
 * LoadNewEnvironment both go through SwitchTo, which unloads the old theme, marks the new one and
 * returns its records to be loaded, at once or one at a time. Asking for the theme already marked
 * gives nothing to load.
 */
#include "game/world/environment/bmx_environment_manager.h"

#include "engine/resources/resources.h"
#include "game/control/cs_mossa_run.h"
#include "game/world/environment/tobbin_run_environment.h"

namespace tobbin {

TemplatePtr BMXEnvironmentAssetData::ObjectData() const {
    if (!m_objectData) {
        Log::Error("EnvironmentAssetData.ObjectData_get(): Returning a SceneObject that hasn't yet been loaded! [{}]",
                   Tile ? Tile->name : "");
    }
    return m_objectData;
}

void BMXEnvironmentAssetData::Load() {
    if (!Tile) Log::Error("EnvironmentAssetData.Load: Issue loading SceneObject from path: ");
    m_objectData = Tile;
}

BMXEnvironmentManager& BMXEnvironmentManager::Instance() {
    return *Resources::Shared("Environment manager", [] { return std::make_shared<BMXEnvironmentManager>(); });
}

void BMXEnvironmentManager::Initialise() {
    if (std::exchange(m_hasInitialised, true)) return;
    for (const Ref<TobbinRunEnvironment>& environment : csMossaRun::Instance->environments) environment->Create();
}

void BMXEnvironmentManager::CreateAssets() {
    AssetData.clear();
    // With the old mark left in place, SwitchTo would give nothing for the same theme, and new
    // records would stay unloaded.
    m_loadedTheme.reset();
    csMossaRun::Instance->environment->Create();
}

void BMXEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    for (const EnvironmentAssetPtr& asset : SwitchTo(theme)) asset->Load();
}

Routine BMXEnvironmentManager::LoadNewEnvironment(enCellTheme theme) {
    constexpr float SecondsPerRecord = 0.1f;
    // SwitchTo returns a copy of the list that shares its records, so AssetData may change while
    // the routine waits between them. Five records take about half a second.
    const std::vector<EnvironmentAssetPtr> assets = SwitchTo(theme);
    if (assets.empty()) co_await NextFrame{};
    for (const EnvironmentAssetPtr& asset : assets) {
        asset->Load();
        co_await Seconds(SecondsPerRecord);
    }
}

void BMXEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    m_loadedTheme.reset();
    for (const EnvironmentAssetPtr& asset : AssetData) {
        if (asset->Theme == theme) asset->Unload();
    }
}

std::vector<EnvironmentAssetPtr> BMXEnvironmentManager::SwitchTo(enCellTheme theme) {
    if (m_loadedTheme == theme) return {};
    // This clears m_loadedTheme, so the new theme can be stored only afterwards.
    if (m_loadedTheme) UnloadEnvironment(*m_loadedTheme);
    m_loadedTheme = theme;

    std::vector<EnvironmentAssetPtr> assets = AssetData;
    std::erase_if(assets, [theme](const EnvironmentAssetPtr& asset) { return asset->Theme != theme; });
    return assets;
}

} // namespace tobbin
