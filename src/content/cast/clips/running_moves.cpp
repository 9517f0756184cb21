/*
 * Makes the moves of a character on the track: the run, dodges, jumps, slides, stumbles, grinding
 * and flying. The run is a function of the stride's phase, and the dodges and stumbles bend that
 * same function so that the legs keep going. Jumps and falls are instead keyed by hand from a few
 * fixed poses. Moves with a left and a right version are written for one side and mirrored.
 */
#include "content/cast/clips/moves.h"

namespace tobbin::content {

namespace {

constexpr float StrideSeconds = 0.52f; ///< Two steps.

/// The leg is furthest forward at a quarter of the stride, and folds as it comes through.
Limb RunningLeg(float phase) {
    // Folding peaks at a phase of 0.92, while the leg is still swinging forward, and is gone by
    // 0.42. Squaring it keeps the knee straighter for longer: half folded gives 12 + 27 = 39
    // degrees, not 66.
    const float folding = (1 + Wave(phase + 0.33f)) / 2;
    return {10 + 52 * Wave(phase), 7, 12 + 108 * folding * folding};
}

/// The elbows stay out, so that the arms can be seen from behind.
Limb RunningArm(float phase) {
    return {-8 + 58 * Wave(phase), 36, 74 + 20 * Wave(phase - 0.05f)};
}

// Each arm shares its phase with the opposite leg. The bounce runs at twice the phase, once for
// each step, and everything sideways at the phase itself, so half a stride further on comes the
// exact mirror image.
Pose Running(float phase) {
    const float bounce = Wave(2 * phase - 0.2f);
    const float twist = Wave(phase);
    return {.hips{9, 9 * twist, 3 * Wave(phase + 0.25f)},
            .chest{6 - 2 * bounce, -22 * twist, -5 * Wave(phase + 0.25f)},
            .head{-13 + 3 * Wave(2 * phase - 0.4f), 10 * twist, 2 * Wave(phase + 0.1f)},
            .armL = RunningArm(phase + 0.5f),
            .armR = RunningArm(phase),
            .legL = RunningLeg(phase),
            .legR = RunningLeg(phase + 0.5f),
            .planted = false,
            .lift = 0.025f + 0.05f * bounce,
            .stretch = 1 + 0.035f * bounce,
            .trail = 42 + 20 * Wave(2 * phase - 0.45f),
            .wag = 20 * Wave(phase - 0.2f)};
}

/// A bound to the left that keeps the legs going.
Move DodgeLeft() {
    return Sampled("Running_MoveLeft", 0.34f, 8, [](float t) {
        const float lean = Swell(std::sqrt(t));
        // Covers 0.65 of a stride in 0.34 s, which is the run's own pace, and ends at phase 1,
        // where the run begins.
        Pose pose = Running(t * 0.65f + 0.35f);
        pose.bank = {0, -22 * lean, 19 * lean};
        pose.head.z -= 12 * lean;
        pose.lift += 0.07f * Swell(t);
        pose.armR.spread += 50 * lean;
        pose.legR.spread += 20 * lean;
        pose.wag += 45 * Swell(t);
        return pose;
    });
}

// Alone among these fixed poses it stays planted, so the hips sink to suit the bent legs and no
// lift has to be given.
constexpr Pose Crouch{.hips{22, 0, 0},
                      .chest{14, 0, 0},
                      .head{-22, 0, 0},
                      .armL{-35, 40, 35},
                      .armR{-35, 40, 35},
                      .legL{72, 14, 98},
                      .legR{72, 14, 98},
                      .stretch = 0.86f,
                      .trail = -10};
constexpr Pose Launch{.chest{-8, 10, 0},
                      .head{-12, 0, 0},
                      .armL{-40, 45, 25},
                      .armR{20, 150, 15},
                      .legL{85, 6, 105},
                      .legR{-25, 4, 15},
                      .planted = false,
                      .stretch = 1.16f,
                      .trail = -15};
constexpr Pose Soar{.hips{10, 0, 0},
                    .head{-8, 0, 0},
                    .armL{0, 105, 15, 20},
                    .armR{0, 125, 15, 20},
                    .legL{80, 20, 115},
                    .legR{-10, 18, 105},
                    .planted = false,
                    .lift = 0.1f,
                    .trail = 40};
constexpr Pose Fall{.hips{4, 0, 0},
                    .head{10, 0, 0},
                    .armL{0, 130, 10, 15},
                    .armR{0, 115, 10, 25},
                    .legL{32, 12, 40},
                    .legR{-5, 12, 42},
                    .planted = false,
                    .stretch = 1.07f,
                    .trail = 95};
constexpr Pose Tuck{.chest{28, 0, 0},
                    .head{22, 0, 0},
                    .armL{45, 25, 70},
                    .armR{45, 25, 70},
                    .legL{115, 12, 130},
                    .legR{115, 12, 130},
                    .planted = false,
                    .lift = 0.25f,
                    .trail = 70};

/// Feet first and flat on the back, low enough for anything that can be slid under. The body lies at a slant,
/// so that the head does not hide it from the camera.
Move Slide() {
    return Sampled("Running_Duck", 0.8f, 12, [](float t) {
        // Three judders over 12 steps put four keys on each, which land on both of its extremes.
        // Fewer steps would flatten it.
        const float judder = Wave(3 * t);
        return Pose{.shift{0.22f, 0, 0.25f},
                    .hips{-72, 38, 2 * judder},
                    .chest{6, 0, 0},
                    .head{24, -10, 14},
                    .armL{-20, 75 + 5 * judder, 15},
                    .armR{35, 115 - 8 * judder, 20, 20},
                    .legL{14, 16, 4},
                    .legR{48, 20, 70},
                    .planted = false,
                    .lift = -0.31f + 0.008f * judder,
                    .trail = 60 + 15 * judder,
                    .wag = 25 * Wave(2 * t)};
    });
}

Move Flip() {
    // Replaces the pose's own pitch, so the angles count up through one whole forward turn. The
    // speed is highest while tucked: 160 degrees in 0.2 s, against 100 in 0.18 s before and 100 in
    // 0.22 s after.
    const auto turned = [](Pose pose, float degrees) {
        pose.hips.x = degrees;
        return pose;
    };
    return {"Running_Flip",
            {{0, Launch}, {0.18f, turned(Tuck, 100)}, {0.38f, turned(Tuck, 260)}, {0.6f, turned(Fall, 360)}}};
}

/// Thrown forwards with arms whirling, while the legs catch up.
Move Stumble(std::string name, float lurch) {
    return Sampled(std::move(name), 0.55f, 12, [=](float t) {
        // Strongest at a quarter of the move, about 0.14 s in, and back to 0 at the end.
        const float shock = Swell(std::sqrt(t));
        // One and a half strides in 0.55 s, where the run would take 0.78 s, so the legs hurry.
        Pose pose = Running(t * 1.5f);
        // A lurch of 1 turns and leans the body to the right, -1 would do so to the left, and 0
        // keeps it straight.
        pose.bank = {0, 25 * lurch * shock, -20 * lurch * shock};
        pose.hips.x += 24 * shock;
        pose.head += Vec3(-20, 0, 16 * Wave(2 * t)) * shock;
        pose.armL = {70 * Wave(2 * t), 30 + 70 * shock, 25};
        pose.armR = {70 * Wave(2 * t + 0.4f), 30 + 70 * shock, 25};
        pose.stretch -= 0.12f * Swell(t, 0, 0.3f);
        pose.eyes = 1 + 0.3f * shock;
        return pose;
    });
}

Move Grind() {
    return Looped(Sampled("New Grind", 1, 8, [](float t) {
        // Both legs bend alike and the pose is planted, so the knees' small wave bobs the whole
        // body while the feet stay down.
        const float sway = Wave(t);
        return Pose{.bank{0, 0, 5 * sway},
                    .hips{14, 58, 0},
                    .chest{8, -16, -6 * sway},
                    .head{-14, -40, 0},
                    .armL{10, 82 + 16 * sway, 12, 12},
                    .armR{-10, 82 - 16 * sway, 12, 12},
                    .legL{48, 24, 62 + 6 * Wave(2 * t)},
                    .legR{48, 24, 62 + 6 * Wave(2 * t)},
                    .trail = 55 + 12 * Wave(2 * t),
                    .wag = -30};
    }));
}

/// Hanging from the glider's bar with the legs streaming behind.
Move Fly() {
    return Looped(Sampled("Char_Flying", 2, 16, [](float t) {
        // The legs kick against each other, one 12 degrees forward as the other goes 12 back. The
        // head's -38 nearly cancels the 52 - 8 of hips and chest, so the face looks ahead.
        const float kick = Wave(2 * t);
        return Pose{.shift{0, 0.04f * Wave(t + 0.25f), 0},
                    .bank{0, 0, 5 * Wave(t)},
                    .hips{52, 0, 0},
                    .chest{-8, 0, 0},
                    .head{-38, 8 * Wave(t), 0},
                    .armL{105, 32, 12},
                    .armR{105, 32, 12},
                    .legL{-8 + 12 * kick, 12, 38 - 24 * kick},
                    .legR{-8 - 12 * kick, 12, 38 + 24 * kick},
                    .planted = false,
                    .trail = 30 + 12 * Wave(4 * t),
                    .wag = 14 * kick,
                    .glider = 1};
    }));
}

} // namespace

std::vector<Move> RunningMoves() {
    // Mirroring swaps the legs too, so the dodge to the right ends half a stride away from the one
    // to the left, at the run's phase of 0.5.
    const Move dodge = DodgeLeft();
    const Move stumble = Stumble("Running_StumbleLeft", 1);
    // Switching between the fall and its mirror image every 0.3 s makes the arms and legs flail
    // during a long drop.
    Pose flailing = Fall.Mirrored();
    flailing.trail = 110;
    return {
        Looped(Sampled("Running_Run", StrideSeconds, 16, Running)),
        dodge,
        dodge.Mirrored("Running_MoveRight"),
        // The jump must be over before the feet are down, or no fall and landing follow it.
        {"Running_Jump", {{0, Launch}, {0.16f, Launch}, {0.32f, Soar}, {0.42f, Soar}}},
        {"Running_JumpDrop", {{0, Fall}, {0.3f, flailing}, {0.6f, Fall}, {0.9f, flailing}, {1.2f, Fall}}},
        {"Running_JumpLand", {{0, Crouch}, {0.05f, Crouch}, {0.17f, Running(0)}}},
        Slide(),
        Flip(),
        Stumble("Running_Stumble", 0),
        stumble,
        stumble.Mirrored("Running_StumbleRight"),
        Grind(),
        Fly(),
        {"Running_DeathRocketStart", {{0, Crouch}, {0.2f, Launch}, {0.5f, Soar}, {0.8f, Fall}, {1, Crouch}}},
        {"Running_DeathRocketEnd", {{0, Launch}, {0.4f, Fall}, {0.7f, flailing}, {1, Fall}, {1.3f, Crouch}}},
    };
}

} // namespace tobbin::content
