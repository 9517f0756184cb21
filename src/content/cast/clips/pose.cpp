/*
 * Translates moves, which describe a body in terms of swing, spread and bend, into animation
 * tracks for the bones of the rig. A writer goes through the poses once per track and asks a small
 * function for the bone's value, so the tracks of a clip share the same key times. Hips and ankles
 * are worked out from the legs, which lets a planted pose stand on the ground without its height
 * being given.
 */
#include "content/cast/clips/pose.h"

#include "content/cast/rig.h"

namespace tobbin::content {

namespace {

constexpr float RelaxedAnkle = 22; ///< Degrees that a foot in the air points its toes.

Vec3 MirroredTurn(Vec3 degrees) {
    return {degrees.x, -degrees.y, -degrees.z};
}

Vec3 LimbTurn(const Limb& limb, const Bone::Side& side) {
    // A positive turn about x would take a hanging limb backwards, hence the minus. The side's
    // sign, negative on the left, makes a positive spread point outwards on both sides.
    return {-limb.swing, 0, limb.spread * side.sign};
}

const Limb& ArmOf(const Pose& pose, const Bone::Side& side) {
    return side.sign < 0 ? pose.armL : pose.armR;
}

const Limb& LegOf(const Pose& pose, const Bone::Side& side) {
    return side.sign < 0 ? pose.legL : pose.legR;
}

/// How far the ankle is below the hips.
float Reach(const Pose& pose, const Bone::Side& side) {
    const Limb& leg = LegOf(pose, side);
    const Vec3 shin = Euler(leg.bend, 0, 0) * Axis::Down * Body::ShinLength;
    const Vec3 ankle = Euler(LimbTurn(leg, side)) * (Axis::Down * Body::ThighLength + shin);
    // The hip joint is turned along with the ankle, so leaning hips lower one foot and raise the
    // other. With level hips and no spread, a swing and bend of 60 each give half the thigh plus
    // the whole shin.
    return -(Euler(pose.hips) * (Vec3(Body::HipSpread * side.sign, 0, 0) + ankle)).y;
}

float LongestReach(const Pose& pose) {
    return std::max(Reach(pose, Bone::Left), Reach(pose, Bone::Right));
}

Vec3 HipOffset(const Pose& pose) {
    // The hips drop by whatever the longer leg falls short of the standing height, which puts that
    // ankle at its normal height plus the lift. An unplanted pose moves the hips by its lift
    // alone.
    const float sink = pose.planted ? Body::HipHeight - Body::AnkleHeight - LongestReach(pose) : 0;
    return {0, pose.lift - sink, 0};
}

/// A foot lies flat on the ground, and relaxes as it leaves it.
Vec3 AnkleTurn(const Pose& pose, const Bone::Side& side) {
    const Limb& leg = LegOf(pose, side);
    // Undoes the pitch added up through hips, thigh and shin. With hips at 22, swing 72 and bend
    // 98 the foot turns by 72 - 98 - 22 = -48, which brings the sum back to 0.
    const Vec3 flat{leg.swing - leg.bend - pose.hips.x, 0, -leg.spread * side.sign};
    // Measured from the ground for a planted pose: the lower foot has only the lift, the other
    // also its lag in reach. Unplanted feet count as well clear and relax fully.
    const float clearance = pose.planted ? LongestReach(pose) - Reach(pose, side) + pose.lift : 1;
    return Lerp(flat, Vec3(RelaxedAnkle, 0, 0), InverseLerp(0.02f, 0.1f, clearance));
}

/// Turns each pose of a move into one key of a track.
class TrackWriter {
public:
    // The move is kept by reference and must outlive the writer. It needs at least one key, and
    // the last must be the latest, because its time becomes the clip's length.
    explicit TrackWriter(const Move& move) : m_move(move), m_clip{move.name, move.keys.back().time, move.loops, {}} {}

    void Add(const char* bone, Channel channel, const std::function<Vec3(const Pose&)>& valueOf) {
        AnimationTrack track{bone, channel, {}};
        for (const PoseKey& key : m_move.keys) track.keys.emplace_back(key.time, valueOf(key.pose), key.ease);
        m_clip.tracks.push_back(std::move(track));
    }
    void Turn(const char* bone, const std::function<Vec3(const Pose&)>& valueOf) {
        Add(bone, Channel::Rotation, valueOf);
    }
    // Gives the clip away, so it must be the last call.
    AnimationClipPtr Finish() { return MakeClip(std::move(m_clip)); }

private:
    const Move& m_move;
    AnimationClip m_clip;
};

void AddLimbs(TrackWriter& tracks, const Bone::Side& side) {
    // Capturing by reference is fine here, as each function is used up before Turn returns.
    tracks.Turn(side.arm, [&](const Pose& p) { return LimbTurn(ArmOf(p, side), side); });
    tracks.Turn(side.forearm,
                [&](const Pose& p) { return Vec3(-ArmOf(p, side).bend, 0, ArmOf(p, side).wave * side.sign); });
    tracks.Turn(side.thigh, [&](const Pose& p) { return LimbTurn(LegOf(p, side), side); });
    tracks.Turn(side.shin, [&](const Pose& p) { return Vec3(LegOf(p, side).bend, 0, 0); });
    tracks.Turn(side.foot, [&](const Pose& p) { return AnkleTurn(p, side); });
}

} // namespace

Pose Pose::Mirrored() const {
    // Limbs only trade places, since their spread is measured outwards from the body and needs no
    // change of sign.
    Pose other = *this;
    other.shift.x = -shift.x;
    for (Vec3* turn : {&other.bank, &other.hips, &other.chest, &other.head, &other.deckSpin}) {
        *turn = MirroredTurn(*turn);
    }
    std::swap(other.armL, other.armR);
    std::swap(other.legL, other.legR);
    other.wag = -wag;
    return other;
}

Move Move::Mirrored(std::string mirroredName) const {
    Move other{std::move(mirroredName), keys, loops};
    for (PoseKey& key : other.keys) key.pose = key.pose.Mirrored();
    return other;
}

Move Sampled(std::string name, float seconds, int steps, const std::function<Pose(float)>& poseAt) {
    Move move{std::move(name), {}};
    for (int step = 0; step <= steps; ++step) {
        // Needs at least one step, or this divides by zero. With 8 steps over 0.4 s, nine keys lie
        // 0.05 s apart, the last exactly at the end.
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        move.keys.push_back({share * seconds, poseAt(share)});
    }
    return move;
}

Move Looped(Move move) {
    move.loops = true;
    return move;
}

AnimationClipPtr CharacterClip(const Move& move) {
    TrackWriter tracks(move);
    tracks.Add(Bone::Root, Channel::Offset, [](const Pose& p) { return p.shift; });
    tracks.Turn(Bone::Root, [](const Pose& p) { return p.bank; });
    tracks.Add(Bone::Root, Channel::Scale, [](const Pose& p) {
        // Keeps the volume: height times girth squared stays 1, so a stretch of 0.78 widens the
        // body to about 1.13. The stretch must be above 0.
        const float girth = 1 / std::sqrt(p.stretch);
        return Vec3(girth, p.stretch, girth);
    });
    tracks.Add(Bone::Hips, Channel::Offset, HipOffset);
    tracks.Turn(Bone::Hips, [](const Pose& p) { return p.hips; });
    tracks.Turn(Bone::Chest, [](const Pose& p) { return p.chest; });
    tracks.Turn(Bone::Head, [](const Pose& p) { return p.head; });
    tracks.Add(Bone::Eyes, Channel::Scale, [](const Pose& p) { return Vec3(1, std::max(p.eyes, 0.14f), 1); });
    tracks.Turn(Bone::Plume, [](const Pose& p) { return Vec3(p.trail * 0.6f, 0, p.wag); });
    tracks.Turn(Bone::Tail, [](const Pose& p) { return Vec3(p.trail * 0.7f, -p.wag, 0); });
    tracks.Add(Bone::Glider, Channel::Scale, [](const Pose& p) { return Vec3(std::max(p.glider, 0.01f)); });
    // Takes the raw value, unlike the scale above, which is held at 0.01 or more, so a closed
    // glider still reads as 0 here.
    tracks.Add(Bone::Glider, Channel::Active, [](const Pose& p) { return Vec3(p.glider); });
    AddLimbs(tracks, Bone::Left);
    AddLimbs(tracks, Bone::Right);
    return tracks.Finish();
}

AnimationClipPtr BoardClip(const Move& move) {
    TrackWriter tracks(move);
    tracks.Add(Bone::Deck, Channel::Offset, [](const Pose& p) { return p.shift; });
    // The character clip leaves out the deck's own spin, so this sum is what lets the board flip
    // under a rider who does not.
    tracks.Turn(Bone::Deck, [](const Pose& p) { return p.bank + p.deckSpin; });
    return tracks.Finish();
}

} // namespace tobbin::content
