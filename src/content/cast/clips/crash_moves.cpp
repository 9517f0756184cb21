#include "content/cast/clips/moves.h"

// Each crash is over within the 1.6 s before the next screen, and ends in a pose that can be held. That pose
// is turned across the track or towards the camera, which would otherwise see nothing but the top of a big head.
namespace tobbin::content {

namespace {

constexpr Pose Splat{.shift{0, 0.08f, -0.22f},
                     .head{-14, 35, 0},
                     .armL{0, 120, 0},
                     .armR{0, 120, 0},
                     .legL{0, 35, 0},
                     .legR{0, 35, 0},
                     .planted = false,
                     .stretch = 1.14f,
                     .eyes = 1.35f,
                     .trail = 90};
constexpr Pose OnBack{.hips{-80, 0, 0},
                      .head{12, 55, 0},
                      .armL{-8, 85, 15},
                      .armR{-8, 105, 15},
                      .legL{10, 22, 5},
                      .legR{28, 20, 45},
                      .planted = false,
                      .lift = -0.31f,
                      .eyes = 0};
constexpr Pose OnFace{.hips{82, 0, 0},
                      .head{-25, 55, 0},
                      .armL{10, 130, 10},
                      .armR{10, 100, 10},
                      .legL{0, 20, 15},
                      .legR{0, 16, 70},
                      .planted = false,
                      .lift = -0.29f,
                      .eyes = 0};
constexpr Pose Sitting{.hips{-14, 0, 0},
                       .chest{12, 0, 0},
                       .armL{-25, 35, 5},
                       .armR{-25, 35, 5},
                       .legL{72, 26, 4},
                       .legR{72, 26, 4},
                       .planted = false,
                       .lift = -0.35f,
                       .eyes = 0.4f};

Pose At(Pose pose, Vec3 shift, Vec3 bank = {}) {
    pose.shift = shift;
    pose.bank = bank;
    return pose;
}

Pose LegsUp(Pose pose, float degrees) {
    pose.legL.swing += degrees;
    pose.legR.swing += degrees * 0.8f;
    pose.armL.swing += degrees * 0.6f;
    pose.armR.swing += degrees * 0.6f;
    return pose;
}

Pose Tumbling(float pitch, Vec3 shift) {
    Pose pose = At(Splat, shift);
    pose.hips.x = pitch;
    pose.stretch = 1;
    return pose;
}

/// Goes on from the move's last pose with the head reeling.
Move SeeingStars(Move move) {
    constexpr float EndsAt = 1.52f;
    constexpr int Steps = 8;
    const PoseKey seated = move.keys.back();
    for (int step = 1; step <= Steps; ++step) {
        const float t = static_cast<float>(step) / Steps;
        Pose dizzy = At(Sitting, seated.pose.shift, seated.pose.bank);
        dizzy.head = Vec3(Wave(1.5f * t + 0.25f) - 0.8f, 0, Wave(1.5f * t + 0.1f)) * 16.0f;
        move.keys.push_back({Lerp(seated.time, EndsAt, t), dizzy, Ease::Linear});
    }
    return move;
}

/// Flat against the wall, and then over backwards like a plank.
Move HitWall() {
    const Pose sprawled = At(OnBack, {0.15f, 0, -0.95f}, {0, 72, 0});
    return {"Running_HitLarge",
            {{0, Splat},
             {0.28f, At(Splat, {0, 0.02f, -0.22f})},
             {0.5f, Tumbling(-35, {0, 0, -0.5f}), Ease::In},
             {0.66f, At(LegsUp(OnBack, 55), {0, 0, -0.8f}, {0, 25, 0})},
             {0.8f, At(LegsUp(OnBack, 70), {0.1f, 0.12f, -0.9f}, {0, 55, 0})},
             {0.98f, sprawled, Ease::In},
             {1.3f, sprawled, Ease::Linear}}};
}

/// Sent spinning by traffic, to sit and see stars.
Move HitTraffic() {
    const Vec3 seat{0.15f, 0, -1.3f}, facing{0, 520, 0};
    return SeeingStars({"Running_HitMoving",
                        {{0, Splat},
                         {0.2f, At(Splat, {0.05f, 0.8f, -0.7f}, {0, 200, 0})},
                         {0.42f, At(Splat, {0.1f, 0.65f, -1.1f}, {0, 400, 0})},
                         {0.62f, At(LegsUp(Sitting, 25), seat, facing), Ease::In}}});
}

/// Caught by the shins, and over onto the face.
Move Trip() {
    const Pose sprawled = At(OnFace, {-0.15f, 0, 1.55f}, {0, 60, 0});
    return {"Running_HitJump",
            {{0, Tumbling(25, {0, 0.1f, -0.1f})},
             {0.2f, Tumbling(75, {0, 0.6f, 0.35f})},
             {0.4f, Tumbling(115, {0, 0.4f, 0.9f})},
             {0.56f, At(LegsUp(OnFace, -45), {0, 0, 1.25f}, {0, 15, 0}), Ease::In},
             {0.72f, At(LegsUp(OnFace, -55), {0, 0.08f, 1.45f}, {0, 40, 0})},
             {0.95f, sprawled},
             {1.3f, sprawled, Ease::Linear}}};
}

/// The head stops at the bar and the feet run on. The fall ends in a spin on the seat.
Move HitBar() {
    return SeeingStars({"Running_HitDuck",
                        {{0, Tumbling(-20, {0, 0, -0.1f})},
                         {0.18f, LegsUp(Tumbling(-85, {0, 0.5f, 0.1f}), 35)},
                         {0.36f, LegsUp(Tumbling(-105, {0, 0.45f, 0.1f}), 50)},
                         {0.54f, At(LegsUp(OnBack, 75), {0, 0, 0}), Ease::In},
                         {0.68f, At(LegsUp(OnBack, 45), {0, 0.1f, -0.1f}, {0, -60, 0})},
                         {0.9f, At(LegsUp(Sitting, 15), {0, 0, -0.3f}, {0, -150, 0}), Ease::Out}}});
}

/// Goes under, and bobs up to paddle with the head above water.
Move Swim() {
    return Sampled("HB_Char_Swim", 1.6f, 20, [](float t) {
        const float depth = 0.7f * InverseLerp(0, 0.1f, t) + 0.55f * Swell(t, 0, 0.4f) + 0.04f * Wave(3 * t);
        return Pose{.shift{0, -depth, 0},
                    .head{-18, 22 * Wave(2 * t), 0},
                    .armL{30, 115 + 35 * Wave(4 * t), 20},
                    .armR{30, 115 - 35 * Wave(4 * t), 20},
                    .eyes = 1.3f};
    });
}

} // namespace

std::vector<Move> CrashMoves() {
    return {HitWall(), HitTraffic(), Trip(), HitBar(), Swim()};
}

} // namespace tobbin::content
