#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "game/world/coins/game_coin_manager.h"
#include "support/track_test.h"
#include <malloc.h>

namespace tobbin {
namespace {

using TrackEndurance = TrackTest;

TEST_F(TrackEndurance, Probe) {
    StartRun();
    for (const Ref<TobbinRunEnvironment>& environment : Controller().environments) environment->isUnlocked = true;
    Controller().IsInvincible = true;
    for (int m = 0; m < 24; ++m) {
        Step(5 * 60 * 20, 0.05f);
        fmt::print("{} obj {} pool {} coins {} rout {} heap {} {} z {}\n", 5 * m + 5, Scenes::ObjectCount(),
                   PoolingManager::Manager->Self().ChildCount(), Controller().m_CoinManager->Self().ChildCount(),
                   Routines::Count(), mallinfo2().uordblks / 1000, EnumName(GameData::CurrentTheme),
                   GameData::DistanceThisRun);
        fflush(stdout);
    }
}

} // namespace
} // namespace tobbin
