#pragma once

#include "game/world/track_vocabulary.h"

namespace tobbin {

/// Keeps one theme's scenery in use at a time. The meshes of all of them stay built, so changing theme costs nothing.
class BMXEnvironmentManager {
public:
    static BMXEnvironmentManager& Instance();

    /// Prepares the main controller's environments, the first time it is called.
    void Initialise();

    void LoadEnvironment(enCellTheme theme) { m_loaded = theme; }
    void UnloadEnvironment(enCellTheme theme);
    bool IsLoaded(enCellTheme theme) const { return m_loaded == theme; }

private:
    std::optional<enCellTheme> m_loaded;
    bool m_hasInitialised = false;
};

} // namespace tobbin
