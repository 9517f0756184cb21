/*
 * Builds the moves of a character on a board as lists of poses. Each pose starts from one side-on
 * stance that takes a crouch, and is then adjusted for steering, jumps, ducking or a stumble. The
 * same list feeds both the character clips and the board clips, so a pose's shift and bank carry
 * rider and board together.
 */
#include "content/cast/clips/moves.h"

namespace tobbin::content {

namespace {

constexpr float HoverHeight = 0.1f;

/// Side on, left foot leading. `crouch` runs from 0, standing tall, to 1, down on the heels.
Pose Riding(float crouch) {
    const Limb leg{20 + 85 * crouch, 22, 20 + 115 * crouch};
    // The chest and head turn back against the hips: 62 - 24 - 34 leaves 4 degrees, so the face
    // looks almost straight ahead while the body stands side on.
    return {.shift{0, HoverHeight, 0},
            .hips{6 + 26 * crouch, 62, 0},
            .chest{4 + 14 * crouch, -24, 0},
            .head{-8 - 24 * crouch, -34, 0},
            .armL{12, 66, 22, 10},
            .armR{-14, 62, 28, 10},
            .legL = leg,
            .legR = leg,
            .trail = 50,
            .wag = -25};
}

// Each wave turns a whole number of times over the move, so the last pose equals the first and the
// loop does not jump.
Pose Cruising(float t) {
    Pose pose = Riding(0.3f + 0.07f * Wave(2 * t));
    pose.shift.y += 0.025f * Wave(2 * t + 0.2f);
    pose.bank = {0, 4 * Wave(t + 0.25f), 4 * Wave(t)};
    pose.armL.spread += 12 * Wave(t - 0.1f);
    pose.armR.spread -= 12 * Wave(t - 0.1f);
    pose.trail += 14 * Wave(4 * t);
    return pose;
}

/// `side` is 1 for the left and -1 for the right.
Move Carve(std::string name, float side) {
    return Sampled(std::move(name), 0.4f, 8, [=](float t) {
        // The square root brings the peak forward to a quarter of the move, 0.1 s in, and leaves
        // the rest for easing back to the plain stance.
        const float lean = Swell(std::sqrt(t));
        Pose pose = Riding(0.3f + 0.25f * lean);
        pose.bank = Vec3(0, -26, 24) * side * lean;
        pose.shift.y += 0.05f * lean;
        pose.armL.spread -= 35 * side * lean;
        pose.armR.spread += 35 * side * lean;
        pose.wag += 40 * side * lean;
        return pose;
    });
}

Pose Airborne(float crouch, float pitch) {
    Pose pose = Riding(crouch);
    pose.bank.x = pitch;
    pose.armL.spread = 115;
    pose.armR.spread = 105;
    pose.trail = 50 + 2 * pitch;
    return pose;
}

/// A jump in which rider and board spin by `spin` and the board alone by `flip`.
Move Trick(std::string name, float seconds, Vec3 spin, Vec3 flip) {
    return Sampled(std::move(name), seconds, 10, [=](float t) {
        Pose pose = Airborne(0.15f + 0.55f * Swell(t), Lerp(-34, 4, t));
        const float turned = Eased(Ease::InOut, t);
        pose.bank += spin * turned;
        pose.deckSpin = flip * turned;
        pose.shift.y += 0.2f * Swell(t);
        // Only the character clip reads the lift, so the rider's hips rise by up to 0.22 while the
        // board flips. Without a flip the feet stay on the board.
        pose.lift = flip == Vec3() ? 0 : 0.22f * Swell(t);
        return pose;
    });
}

Move Duck() {
    return Sampled("HB_Char_Duck", 0.8f, 8, [](float t) {
        Pose pose = Riding(1);
        pose.shift.y = 0;
        pose.bank.z = 3 * Wave(2 * t);
        pose.hips.y = 20;
        pose.chest = {24, -10, 0};
        pose.head = {-30, -8, 0};
        pose.armL = {-35, 55, 10};
        pose.armR = {-45, 50, 10};
        pose.stretch = 0.78f;
        return pose;
    });
}

Move Wobble() {
    return Sampled("Hb_Stumble", 0.6f, 12, [](float t) {
        const float shock = Swell(std::sqrt(t));
        Pose pose = Riding(0.3f + 0.2f * shock);
        pose.chest += Vec3(30 * Wave(2 * t), 0, 18 * Wave(2 * t + 0.25f)) * shock;
        pose.armL = {80 * Wave(2 * t) * shock, 66 + 40 * shock, 20};
        pose.armR = {-80 * Wave(2 * t) * shock, 62 + 40 * shock, 20};
        pose.eyes = 1 + 0.3f * shock;
        return pose;
    });
}

} // namespace

std::vector<Move> BoardMoves() {
    Pose landing = Riding(0.8f);
    // Takes away the hover height, so that the landing reaches the ground before the clip ends on
    // the ride's first pose.
    landing.shift.y = 0;
    landing.stretch = 0.9f;
    return {
        Looped(Sampled("HB_Char_Ride", 1.8f, 16, Cruising)),
        Carve("HB_Char_TurnLeft", 1),
        Carve("HB_Char_TurnRight", -1),
        Trick("HB_Char_Jump", 0.42f, {}, {}),
        Trick("HB_Char_DoubleJump", 0.45f, {}, {0, 0, 360}),
        Trick("Hb_Jump_03", 0.7f, {0, 360, 0}, {}),
        {"HB_Char_JumpDrop", {{0, Airborne(0.2f, 8)}, {0.5f, Airborne(0.05f, 14)}, {1.2f, Airborne(0.15f, 6)}}},
        {"HB_Char_JumpLand", {{0, landing}, {0.06f, landing}, {0.22f, Cruising(0)}}},
        Duck(),
        Wobble(),
    };
}

} // namespace tobbin::content
