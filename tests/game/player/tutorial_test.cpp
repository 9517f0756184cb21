/*
 * Plays the tutorial from its first hold to the chest, and checks single lessons and the pace
 * multiplier apart from it. A tutorialMult of 0 means the player is held until the taught move is
 * made. The settings and remote values passed at boot choose the variant, so they must be given
 * before PlayGame.
 */
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/player/game_player.h"
#include "game/player/input/input_manager.h"
#include "game/player/run_test.h"
#include "game/progression/chests/chest_manager.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "support/game_test.h"

namespace tobbin {
namespace {

class Tutorial : public GameTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Tutorial, WaitsForEachTaughtMoveAndEndsWithAChest) {
    const auto [variant, frameRate] = GetParam();
    BootAsReturningPlayer(
        fmt::format("set flag CompTut off\nset int \"Times Died\" 0\nremote TutorialVersion {}", variant));
    NMenuManager::Manager->PlayGame();
    GamePlayer& player = *GamePlayer::m_GamePlayer;

    ASSERT_TRUE(StepUntil([&] { return player.tutorialMult == 0; }, 20));
    const Vec3 held = player.PlayerTransform->Position();
    // Neither swipe is the move being taught, so the player must still be at exactly the same
    // position two seconds later.
    for (const auto wrong : {SwipeDirection::Left, SwipeDirection::Down}) InputManager::Instance->OnTouchSwipe(wrong);
    Wait(2);
    EXPECT_EQ(player.PlayerTransform->Position(), held);

    playtest::Autopilot pupil;
    int holds = 0;
    // The limit is 90 seconds of game time at either rate, for example 2700 steps at 30 frames a
    // second.
    for (int frame = 0; frame < 90 * frameRate && !PlayerData::CompletedTutorial; ++frame) {
        const bool wasHeld = player.tutorialMult == 0;
        pupil.Step();
        Step(1, 1.0f / static_cast<float>(frameRate));
        // Counts a hold when it is released, that is when the multiplier goes from 0 to something
        // else across one step, so a long hold still counts once.
        holds += wasHeld && player.tutorialMult != 0;
        ASSERT_NE(player.currentPlayerState, PlayerState::Dead);
    }
    EXPECT_TRUE(PlayerData::CompletedTutorial);
    EXPECT_EQ(holds, variant == 0 ? 8 : 5);
    EXPECT_EQ(PlayerData::CurrentChestCards.Get(), 0);
    EXPECT_EQ(ChestManager::instance->curChests.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, Tutorial, testing::Combine(testing::Values(0, 1), testing::Values(30, 60)));

using SecondTutorial = GameTest;

TEST_F(SecondTutorial, BringsAPlayerLeftBehindOnTheLeftBackOneLane) {
    BootAsReturningPlayer("set flag CompTut off\nset int \"Times Died\" 0\nremote TutorialVersion 1");
    NMenuManager::Manager->PlayGame();
    csMossaRun::Instance->IsInvincible = true;
    Play("autopilot on");
    const auto isAtTheLesson = [] { return GameData::PlayerCurrentCell->TileName().ends_with("Swipe Right"); };
    ASSERT_TRUE(Game().WaitUntil(isAtTheLesson));

    GamePlayer& player = *GamePlayer::m_GamePlayer;
    // The left lane is at x -1.5 and the middle at 0, so the move checked below is exactly one
    // lane.
    ASSERT_EQ(player.PlayerTransform->Position().x, -1.5f);
    GameData::PlayerTimer = 0.69f;
    Wait(0.7f);
    EXPECT_EQ(player.PlayerTransform->Position().x, 0);
}

using TutorialPace = RunTest;

TEST_F(TutorialPace, IsKeptWithNoTileAndRestoredOffTheLessons) {
    struct Case {
        int variant;
        bool hasTile;
        float pace;
    };
    // The pace starts at 0.5 each time. Variants 0 and 1 keep it when the cell has no tile, while
    // an ordinary tile or variant 2 brings it back to 1.
    for (const auto& [variant, hasTile, pace] : {Case{0, false, 0.5f}, {1, false, 0.5f}, {0, true, 1}, {2, false, 1}}) {
        csMossaRun::Instance->TUTORIAL_SELECTION = variant;
        Player().tutorialMult = 0.5f;
        Claim();
        // Claim has just set a tile, so it must be removed afterwards for the cases without one.
        if (!hasTile) GameData::PlayerCurrentCell->TileDefinition = nullptr;
        Frame();
        EXPECT_EQ(Player().tutorialMult, pace) << "variant " << variant << (hasTile ? " on a tile" : " on no tile");
        EXPECT_EQ(GameData::TutorialSpeed, pace);
    }
}

} // namespace
} // namespace tobbin
