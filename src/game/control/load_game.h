#pragma once

#include "engine/prelude.h"
#include "platform/services/remote_config.h"

namespace tobbin {

struct SceneLoad;

/// The first scene: it suits the quality to the device, sets up the remote configuration, seeds the house file, and
/// fills a bar while the main scene loads.
class LoadGame : public Component {
public:
    /// Hands the remote configuration the game's built-in tuning.
    static void SetRemoteDefaults();

    /// For a social network's start-up, which nothing here registers.
    static void InitCallback() {}
    /// Stops game time while the game is hidden.
    static void OnHideGame(bool isGameShown);

    /// Sets the defaults and starts the fetch.
    static void InitRemoteConfig();
    static void FetchDataAsync();

    /// Takes up the fetched values. The answer may come after the preloader has gone.
    static void FetchComplete(RemoteConfig::FetchStatus status);

    /// Loads the main scene, once this one has had time to show.
    Routine Load();

    Ref<ui::Image> loadingBar;

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<const SceneLoad> m_load; ///< Null until the load starts.
};

} // namespace tobbin
