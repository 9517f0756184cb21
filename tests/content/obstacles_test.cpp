/*
 * Sends the real player at each kind of obstacle and checks what becomes of him, going straight on
 * and with each move listed. The Cases table holds the expectations, Lay builds the obstacles into
 * a cell of a fresh run, and Meet makes one approach and sums it up as an Outcome. Two more tests
 * follow a rail through its bends and try a ramp from its high side. All of them run at two
 * speeds.
 */
#include "content/obstacles/obstacle_shapes.h"
#include "game/player/run_test.h"
#include "game/world/obstacles/kx_obstacle.h"

namespace tobbin::content {

namespace {

using enum KXObstacleType;

// Meet uses the number of a move as an index into its Swipes, so the two orders must agree.
enum class Move { None, Left, Right, Jump, Slide };
enum class Outcome { Nothing, Crash, Climb, Grind, Bounce, Smash, KnockDown, Piped };

struct Case {
    // Both ends are included, and what lies between follows the order of KXObstacleType.
    KXObstacleType first, last;        ///< A range of kinds.
    std::optional<Outcome> straightOn; ///< Empty where it depends on the speed.
    // Passing means not crashing. Which other outcome comes of it is left open.
    std::vector<Move> movesThatPass;
    std::vector<Move> movesThatCrash;
};

// Each kind belongs in exactly one row. The test counts the kinds it meets, so one that is left
// out or listed twice changes the total.
const Case Cases[] = {
    {AVOID1, AVOID11, Outcome::Crash, {Move::Left}, {Move::Jump}},
    {JUMP1, JUMP9, Outcome::Crash, {Move::Jump}, {Move::Slide}},
    {SLIDE1, SLIDE3, Outcome::Crash, {Move::Slide}, {Move::Jump}},
    {JUMPSLIDE1, JUMPSLIDE3, Outcome::Crash, {Move::Jump, Move::Slide}, {}},
    {RAMP1, RAMP4, Outcome::Climb, {Move::Jump, Move::Slide}, {}},
    {ONELANE1, ONELANE1, Outcome::Nothing, {}, {Move::Left, Move::Right}},
    {ONELANE2, ONELANE2, Outcome::Crash, {Move::Left}, {Move::Right}},
    {ONELANE3, ONELANE3, Outcome::Crash, {Move::Right}, {Move::Left}},
    {GRINDSTART, GRINDUP, Outcome::Grind, {Move::Jump}, {}},
    {GRINDUPPERSTRAIGHT, GRINDUPPERRIGHTTURN, Outcome::Nothing, {}, {}},
    // From the ground only its last hand's breadth is low enough to catch the feet; riding it is tested below.
    {GRINDUPPERDOWN, GRINDUPPERDOWN, std::nullopt, {Move::None, Move::Left}, {}},
    {BUSLONG2, BUSLONG12, Outcome::Crash, {Move::Right}, {Move::Slide}},
    {SCAFFOLD_FLAT, SCAFFOLD_FLAT, Outcome::Nothing, {Move::Jump}, {}},
    {SCAFFOLD_BLOCK_SIDE, SCAFFOLD_BLOCK_SIDE, Outcome::Nothing, {}, {Move::Left, Move::Right}},
    {SCAFFOLD_BLOCK_FRONT, SCAFFOLD_BLOCK_FRONT, Outcome::Crash, {Move::Left, Move::Right}, {}},
    {SCAFFOLD_RAMP, SCAFFOLD_RAMP, Outcome::Climb, {Move::Left}, {}},
    {SCAFFOLD_H, SCAFFOLD_H, Outcome::Crash, {Move::Slide}, {Move::Left}},
    {SCAFFOLD_AVOID1, SCAFFOLD_AVOID2, Outcome::Crash, {Move::Left}, {Move::Jump}},
    {SCAFFOLD_TRIGGER_START, SCAFFOLD_TRIGGER_END, Outcome::Nothing, {Move::Jump}, {}},
    {SPRING_PLATFORM, SPRING_PLATFORM, Outcome::Bounce, {Move::Slide}, {}},
    {TUNNEL_BLOCKER, TUNNEL_BLOCKER, Outcome::Smash, {Move::Left}, {}},
    {ENEMY, ENEMY, Outcome::KnockDown, {Move::Left}, {}},
    {SLIDEY, SLIDEY, Outcome::Piped, {Move::Slide}, {}},
};

/// Runs the real player at obstacles, at the lowest speed and at the highest.
class Obstacles : public RunTest, public testing::WithParamInterface<float> {
protected:
    /// Begins a fresh run and lays the kinds end to end in the middle lane. Returns the z of the near end.
    float Lay(std::initializer_list<KXObstacleType> kinds) {
        NMenuManager::Manager->RestartGame();
        NMenuManager::Manager->DisplayPlayMenu();
        RunToNextCell();
        Player().timeRunning = GetParam();

        const CellPtr cell = Claim();
        // Measured from the cell's own position, so the first obstacle starts 10 before it. One
        // that is 6 long puts the next at -4, and its shift moves the next one sideways, which
        // keeps a bending rail joined up.
        Vec3 end{0, 0, -10};
        // The cell's own obstacles go first, and the new list must be complete before
        // CreateObstacles reads it.
        cell->TileDefinition->Obstacles.clear();
        for (const KXObstacleType kind : kinds) {
            cell->TileDefinition->Obstacles.push_back({.Type = kind, .PositionNodes = {end}});
            end += Vec3{ShapeOf(kind).shift, 0, ShapeOf(kind).length};
        }
        csMossaRun::Instance->CreateObstacles(cell);
        return cell->CellPosition.z - 10;
    }

    // Makes one approach in a run of its own. The swipe comes 4.5 before the near end, and the
    // approach ends with the player's death or 3 past the far end.
    Outcome Meet(KXObstacleType kind, Move move) {
        constexpr SwipeDirection Swipes[] = {SwipeDirection::None, SwipeDirection::Left, SwipeDirection::Right,
                                             SwipeDirection::Up, SwipeDirection::Down};
        const ObstacleShape shape = ShapeOf(kind);
        const float near = Lay({kind});
        RunTo(near - 4.5f);
        if (move != Move::None) Swipe(Swipes[static_cast<int>(move)]);

        Outcome outcome = Outcome::Nothing;
        // The outcome outlives the moment that set it, so a grind that is over by the end still
        // counts. The tests go from the special states down to plain climbing, which is recorded
        // only if nothing else was: a player who lands on top after a bounce remains a Bounce.
        RunUntil([&] {
            if (State() == PlayerState::Grinding)
                outcome = Outcome::Grind;
            else if (Player().Springing)
                outcome = Outcome::Bounce;
            else if (Player().TunnelBoost)
                outcome = Outcome::Smash;
            else if (Player().inPipe)
                outcome = Outcome::Piped;
            else if (GameData::ChavsHit > 0)
                outcome = Outcome::KnockDown;
            else if (outcome == Outcome::Nothing && Player().IsOnGround() && Feet().y > shape.height - 0.01f)
                outcome = Outcome::Climb;
            return State() == PlayerState::Dead || Feet().z > near + shape.length + 3;
        });
        // Both states must have ended by the time the obstacle is behind the player.
        EXPECT_FALSE(Player().TunnelBoost || Player().inPipe) << "it did not let the player go";
        // Death outweighs whatever was noted on the way, so a climb that ends in a crash is a
        // Crash.
        return State() == PlayerState::Dead ? Outcome::Crash : outcome;
    }
};

TEST_P(Obstacles, EachKindHasItsOutcomeAndIsPassedByTheRightMove) {
    int kindsMet = 0;
    for (const Case& each : Cases) {
        // kindsMet goes up together with index, so it counts kinds and not approaches.
        for (int index = static_cast<int>(each.first); index <= static_cast<int>(each.last); ++index, ++kindsMet) {
            const auto kind = static_cast<KXObstacleType>(index);
            SCOPED_TRACE(EnumName(kind));
            if (each.straightOn) {
                EXPECT_EQ(Meet(kind, Move::None), *each.straightOn);
            }
            for (const Move move : each.movesThatPass)
                EXPECT_NE(Meet(kind, move), Outcome::Crash) << static_cast<int>(move);
            for (const Move move : each.movesThatCrash)
                EXPECT_EQ(Meet(kind, move), Outcome::Crash) << static_cast<int>(move);
        }
    }
    // Fails when the ranges above no longer cover as many kinds as there are.
    EXPECT_EQ(kindsMet, ObstacleTypeCount);
}

TEST_P(Obstacles, ARailCarriesThePlayerRoundItsBendsAndUpAndDown) {
    // The end is where the feet should be, as x and height. In the first run a bend to the right
    // and two to the left come to 1.5 - 1.5 - 1.5 = -1.5.
    const struct {
        KXObstacleType first, second, third;
        Vec2 end;
    } runs[] = {
        {GRINDSHORTRIGHTTURN, GRINDSHORTLEFTTURN, GRINDSHORTLEFTTURN, {-1.5f, 0.5f}},
        {GRINDUP, GRINDUPPERRIGHTTURN, GRINDUPPERSTRAIGHT, {1.5f, 2.2f}},
        {GRINDUP, GRINDUPPERLEFTTURN, GRINDUPPERDOWN, {-1.5f, 0.6f}},
    };
    for (const auto& run : runs) {
        const float near = Lay({GRINDSTART, run.first, run.second, run.third});
        // The player has to be on the rail already, because the condition below stops as soon as
        // he is not grinding.
        RunTo(near + 2);
        RunUntil([&] { return Feet().z > near + 27.4f || State() != PlayerState::Grinding; });
        // Tells the two ways of stopping apart: he must have gone the distance and not have fallen
        // off.
        EXPECT_EQ(State(), PlayerState::Grinding);
        EXPECT_NEAR(Feet().x, run.end.x, 0.15f);
        EXPECT_NEAR(Feet().y, run.end.y, 0.15f);
    }
}

TEST_P(Obstacles, TheHighSideOfARampTurnsThePlayerBack) {
    const float near = Lay({RAMP2});
    Swipe(SwipeDirection::Left);
    // Swiping back only once he is beside the ramp makes him meet its side and not its front.
    RunTo(near + 2.5f);
    Swipe(SwipeDirection::Right);
    RunTo(near + 14);
    EXPECT_EQ(State(), PlayerState::Running);
    // He is alive and back in the left lane, at -1.5, so the swipe to the right was undone.
    EXPECT_NEAR(Feet().x, -1.5f, 0.01f);
}

// Lay writes these into timeRunning, which sets the speed of the approach.
INSTANTIATE_TEST_SUITE_P(SecondsIntoTheRun, Obstacles, testing::Values(0.0f, 120.0f));

} // namespace

} // namespace tobbin::content
