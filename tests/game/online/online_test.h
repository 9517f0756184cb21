#pragma once

#include "engine/scene/scenes.h"
#include "game/online/ads/built_in_adverts.h"
#include "game/online/plugin_interface.h"
#include "game/player/game_player.h"
#include "game/ui/n_menu_manager.h"
#include "platform/configuration.h"
#include "platform/services/analytics.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace tobbin {

/// The real game, with a server of its own to talk to.
class OnlineTest : public GameTest {
protected:
    static PluginInterface::GoogleAds& Ads() { return *PluginInterface::GoogleAdsInstance(); }
    static BuiltInAdverts& Provider() { return dynamic_cast<BuiltInAdverts&>(Ads().Provider()); }
    static NMenuManager& Menus() { return *NMenuManager::Manager; }

    /// Runs frames in real time, so that the server can keep up.
    static void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(TestServer::Await(condition, [] { Step(); }));
    }

    void BootWithAdverts(const std::string& setUp = {}) {
        BootAsReturningPlayer(setUp);
        Wait(3);
    }

    /// Starts a run and leaves the player to meet the first obstacle.
    void RunIntoSomething() { Play("tap TapToPlay\nuntil screen MenuResurrection 120\nwait 0.5"); }

    /// From now on, the first values of the analytics events of that name are added to `m_reported`.
    void Record(std::string eventName) {
        Analytics::SetRecorder([this, eventName](const AnalyticsEvent& event) {
            if (event.name == eventName) m_reported.push_back(event.parameters.at(0).second);
        });
    }

    TestServer m_server;
    std::vector<std::string> m_reported;
};

} // namespace tobbin
