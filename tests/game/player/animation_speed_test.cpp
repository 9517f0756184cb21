/*
 * Checks that an animation state plays at its own speed times the tutorial speed, and stands still
 * while the game is paused.
 */
#include "game/player/animation/animation_speed.h"

#include "engine/animation/animation.h"
#include "game/control/game_data.h"
#include "support/engine_test.h"

namespace tobbin {
namespace {

using ClipSpeeds = EngineTest;

TEST_F(ClipSpeeds, AClipThatStartsDuringAHoldKeepsItsOwnSpeed) {
    Spawn<AnimationSpeedController>();
    GameData::TutorialSpeed = 0;
    auto& animation = Spawn<Animation>();
    animation.AddClip(MakeClip({.name = "Run"}));
    // The controller writes to the same field that holds the clip's own speed. The 2 has to be
    // remembered before the hold overwrites it with 0.
    float& speed = animation.State("Run")->speed;
    speed = 2;
    animation.Self().Add<AnimationSpeed>();

    struct Case {
        float tutorial;
        GameState game;
        float speed;
    };
    // The rows run in order on one clip, so each also tests the way out of the row before. With an
    // own speed of 2, a tutorial speed of 0.5 gives 1.
    constexpr Case Cases[] = {{0, GameState::Playing, 0},    {0.5f, GameState::Playing, 1}, {0.5f, GameState::Pause, 0},
                              {0.5f, GameState::Playing, 1}, {1, GameState::Playing, 2},    {1, GameState::Pause, 0},
                              {1, GameState::MainMenu, 2}};
    for (const Case& each : Cases) {
        GameData::TutorialSpeed = each.tutorial;
        GameData::GameState = each.game;
        Step(2);
        EXPECT_EQ(speed, each.speed) << &each - Cases;
    }
}

} // namespace
} // namespace tobbin
