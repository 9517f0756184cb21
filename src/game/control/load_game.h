#pragma once

#include "engine/prelude.h"

namespace tobbin {

struct SceneLoad;

/// The first scene: it suits the quality to the device, sets up the remote configuration, seeds the house file, and
/// fills a bar while the main scene loads.
class LoadGame : public Component {
public:
    /// Hands the remote configuration the game's built-in tuning.
    static void SetRemoteDefaults();

    /// Stops game time while the game is hidden.
    static void OnHideGame(bool isGameShown);

    void InitRemoteConfig();
    void FetchDataAsync();
    Routine Load();

    Ref<ui::Image> loadingBar;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<const SceneLoad> m_load; ///< Null until the load starts.
};

} // namespace tobbin
