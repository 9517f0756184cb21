#pragma once

#include "engine/prelude.h"
#include "game/world/track_vocabulary.h"

namespace tobbin {

/// One template of a theme's scenery, which may be used only while that theme is loaded.
class BMXEnvironmentAssetData {
public:
    BMXEnvironmentAssetData(enCellTheme theme, TemplatePtr tile) : Theme(theme), Tile(std::move(tile)) {}

    /// Null, with an error in the log, while it is not loaded.
    TemplatePtr ObjectData() const;
    void Load();
    void Unload() { m_objectData = nullptr; }

    const enCellTheme Theme;
    const TemplatePtr Tile;

private:
    TemplatePtr m_objectData;
};

using EnvironmentAssetPtr = std::shared_ptr<BMXEnvironmentAssetData>;

/// Keeps one theme's scenery in use at a time. The meshes of all of them stay built, so changing theme costs nothing.
class BMXEnvironmentManager {
public:
    /// It is a resource, and so lasts as long as the environments do.
    static BMXEnvironmentManager& Instance();

    /// Prepares the main controller's environments, the first time it is called.
    void Initialise();

    /// Forgets every record, and prepares only the environment that is being built.
    void CreateAssets();

    /// Unloads the theme that was loaded before.
    void LoadEnvironment(enCellTheme theme);

    /// The same, a record at a time.
    Routine LoadNewEnvironment(enCellTheme theme);
    void UnloadEnvironment(enCellTheme theme);

    std::vector<EnvironmentAssetPtr> AssetData; ///< Of every theme.

private:
    /// Makes the theme the loaded one, and gives the records that are still to be loaded for it.
    std::vector<EnvironmentAssetPtr> SwitchTo(enCellTheme theme);

    std::optional<enCellTheme> m_loadedTheme;
    bool m_hasInitialised = false;
};

} // namespace tobbin
