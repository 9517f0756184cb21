#pragma once

#include "engine/ui/ui.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "support/game_test.h"

namespace tobbin {

/// The real game with its analytics recorded, and short cuts through a run.
class MenuTest : public GameTest {
protected:
    /// Interstitials are off, unless `setUp` brings them back.
    void Boot(const std::string& setUp = {}) {
        Analytics::SetRecorder([events = m_events](const AnalyticsEvent& event) { events->push_back(event.name); });
        BootAsReturningPlayer("remote FirstAdDeath 999\n" + setUp);
        Wait(0.5f);
    }

    static NMenuManager& Menus() { return *NMenuManager::Manager; }
    static GamePlayer& Player() { return *GamePlayer::m_GamePlayer; }
    int CountEvents(std::string_view name) const { return static_cast<int>(std::ranges::count(*m_events, name)); }

    /// Ends when the revive can be declined.
    void Crash() {
        Play("until screen MenuResurrection 120");
        Wait(0.5f);
    }

    void Die() {
        Crash();
        Play("tap TapToSkip\nuntil screen MenuDeath 2");
    }

    void PlayAndDie() {
        Play("tap TapToPlay");
        Die();
    }

private:
    std::shared_ptr<std::vector<std::string>> m_events = std::make_shared<std::vector<std::string>>();
};

} // namespace tobbin
