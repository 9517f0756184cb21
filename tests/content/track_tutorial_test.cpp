// The shipped tutorials, played by someone who does just what the screen says, with no protection.
#include "game/foundation/player_data.h"
#include "support/track_test.h"

namespace tobbin {
namespace {

struct Move {
    const char* prompt;
    const char* command;
};

constexpr Move Jump{"Swipe Up To Jump!", "swipe up"};
constexpr Move Slide{"Swipe Down To Slide!", "swipe down"};
constexpr Move Left{"Swipe Left!", "swipe left"};
constexpr Move Right{"Swipe Right!", "swipe right"};
constexpr Move Board{"Tap Here For A Hoverboard!", "tap HoverboardBtn"};

/// By variant, and by whether the pupil swipes as soon as the prompt shows or waits to be stopped.
class ShippedTutorial : public TrackTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    static bool IsHeld() { return Player().tutorialMult == 0; }

    void Follow(const Move& move, bool eagerly) {
        SCOPED_TRACE(move.prompt);
        ASSERT_TRUE(Game().WaitUntil([&] { return playtest::IsTextShowing(move.prompt); }, 15));
        if (!eagerly || &move == &Board) {
            ASSERT_TRUE(Game().WaitUntil(IsHeld, 2));
            Game().Wait(1);
        }
        // A swipe that comes before its lesson does nothing, and is made again.
        for (int tries = 0; tries < 10 && playtest::IsTextShowing(move.prompt) && !HasMovedOn(); ++tries) {
            Play(move.command);
        }
    }

    static bool HasMovedOn() { return GameData::PlayerCurrentCell->TileName().empty(); }
};

TEST_P(ShippedTutorial, IsPassedWithTheTaughtMovesAlone) {
    const auto [variant, eagerly] = GetParam();
    StartRun(fmt::format("set flag CompTut off\nset int \"Times Died\" 0\nremote TutorialVersion {}", variant));
    bool wasHit = false;
    Game().beforeFrame.Add(&Player(), [&] { wasHit = wasHit || Player().dead || Controller().IsInvincible; });

    const std::vector<const Move*> lessons[] = {{&Jump, &Slide, &Left, &Right, &Jump, &Right, &Left, &Board},
                                                {&Jump, &Slide, &Left, &Jump, &Right}};
    for (const Move* move : lessons[variant]) ASSERT_NO_FATAL_FAILURE(Follow(*move, eagerly));

    Play("until text \"Great Job!\" 30");
    EXPECT_FALSE(wasHit);
    EXPECT_TRUE(PlayerData::CompletedTutorial) << "All ten cards lie in the player's path";
    EXPECT_EQ(GameData::HelmetTimeRemaining > 0, variant == 0) << "The board took no blow";
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::InnerCity);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, ShippedTutorial, testing::Combine(testing::Values(0, 1), testing::Bool()));

} // namespace
} // namespace tobbin
