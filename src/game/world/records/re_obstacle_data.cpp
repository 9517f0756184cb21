/*
 * Reads an obstacle's record from JSON, reports edits to its listeners and writes it back. The
 * constructor fills the settings directly and tells nobody, while each setter stores its value
 * first and notifies only on a real change, so listeners can read the new state from the record.
 * Coin rows are kept as shared pointers; adding or removing one through the methods here is
 * announced to the obstacle's listeners, while edits inside a row go to the row's own.
 */
#include "game/world/records/re_obstacle_data.h"

#include "game/world/records/track_fields.h"

namespace tobbin {
namespace {

using namespace REUtility::JSONParsing;
using Listener = REObstacleListener;

/// A lone node is both the start and the end.
void ReadEnds(const std::vector<Vec3>& nodes, Vec3& start, Vec3& end) {
    // Without nodes, both ends keep the values they had. Nodes after the second are ignored: from
    // A, B and C, the start is A and the end is B.
    if (nodes.empty()) return;
    start = nodes.front();
    end = nodes.size() > 1 ? nodes[1] : start;
}

} // namespace

REObstacleData::REObstacleData(const JsonNode& node) {
    const TrackFields fields(node);
    m_settings.type = fields.Name<KXObstacleType>("type");

    const auto hitSound = ParseEnum<ObstacleHitSound>(fields.Text("hitSound"));
    const auto idleSound = ParseEnum<ObstacleIdleSound>(fields.Text("idleSound"));
    // The sounds are taken as a pair. If either name cannot be parsed, both stay at DEFAULT, even
    // when the other is valid.
    if (hitSound && idleSound) {
        m_settings.hitSound = *hitSound;
        m_settings.idleSound = *idleSound;
    }
    // An unreadable animation becomes DEFAULT here, not the HIT_LARGE that a new record starts
    // with.
    m_settings.animation = ParseEnum<ObstacleAnimation>(fields.Text("animation")).value_or(ObstacleAnimation::DEFAULT);

    m_settings.speed = SafeParse(node, "speed", 0.0f);
    m_settings.rotationSpeed = SafeParse(node, "rotationSpeed", 0.0f);
    m_settings.activationDistance = SafeParse(node, "activationDistance", 0.0f);
    m_settings.rotationActivationDistance = SafeParse(node, "rotationActivationDistance", 0.0f);
    m_settings.scale = SafeParse(node, "scale", 1.0f);
    ReadEnds(fields.Vectors("locationNodes"), m_settings.startPosition, m_settings.endPosition);
    ReadEnds(fields.Vectors("rotationNodes"), m_settings.startRotation, m_settings.endRotation);
    // Only the row settings are read, and each row works out its positions from them. A row with a
    // count beyond the limits throws, and the whole obstacle fails to load with it.
    for (const JsonNode& row : fields.Items("CoinSetData")) CoinSetData.push_back(std::make_shared<RECoinSetData>(row));
}

void REObstacleData::SetObsType(KXObstacleType type) {
    if (Change(m_settings.type, type)) SubscribedObstacles.Tell(&Listener::OnTypeChanged, type);
}

void REObstacleData::SetScale(float scale) {
    if (Change(m_settings.scale, scale)) SubscribedObstacles.Tell(&Listener::OnScaleChanged, scale);
}

void REObstacleData::SetSpeed(float speed) {
    // No value is passed along, so the listener has to read the new speed from the record.
    if (Change(m_settings.speed, speed)) SubscribedObstacles.Tell(&Listener::OnSpeedChanged);
}

void REObstacleData::SetRotationSpeed(float speed) {
    if (Change(m_settings.rotationSpeed, speed)) SubscribedObstacles.Tell(&Listener::OnRotationSpeedChanged);
}

void REObstacleData::SetActivationDistance(float distance) {
    if (Change(m_settings.activationDistance, distance))
        SubscribedObstacles.Tell(&Listener::OnActivationDistanceChanged);
}

void REObstacleData::SetRotationActivationDistance(float distance) {
    if (Change(m_settings.rotationActivationDistance, distance))
        SubscribedObstacles.Tell(&Listener::OnRotationActivationDistanceChanged);
}

void REObstacleData::SetStartPosition(Vec3 position) {
    if (Change(m_settings.startPosition, position))
        SubscribedObstacles.Tell(&Listener::OnPositionsChanged, StartPosition());
}

void REObstacleData::SetEndPosition(Vec3 position) {
    if (Change(m_settings.endPosition, position))
        SubscribedObstacles.Tell(&Listener::OnPositionsChanged, StartPosition());
}

void REObstacleData::SetStartRotation(Vec3 degrees) {
    if (Change(m_settings.startRotation, degrees))
        SubscribedObstacles.Tell(&Listener::OnRotationsChanged, StartRotation());
}

void REObstacleData::SetEndRotation(Vec3 degrees) {
    // As with the positions, the event carries the start rotation whichever end was changed.
    if (Change(m_settings.endRotation, degrees))
        SubscribedObstacles.Tell(&Listener::OnRotationsChanged, StartRotation());
}

void REObstacleData::SetAnimationOverride(ObstacleAnimation animation) {
    if (Change(m_settings.animation, animation)) SubscribedObstacles.Tell(&Listener::OnAnimationOverrideChanged);
}

void REObstacleData::SetHitSound(ObstacleHitSound sound) {
    if (Change(m_settings.hitSound, sound)) SubscribedObstacles.Tell(&Listener::OnHitSoundChanged);
}

void REObstacleData::SetIdleSound(ObstacleIdleSound sound) {
    if (Change(m_settings.idleSound, sound)) SubscribedObstacles.Tell(&Listener::OnIdleSoundChanged);
}

std::shared_ptr<RECoinSetData> REObstacleData::DuplicateCoinSet(const RECoinSetData& src) {
    // This is a copy of the pointer, not a reference into CoinSetData, so it stays valid if a
    // listener adds or removes rows while being told.
    const auto row = CoinSetData.emplace_back(std::make_shared<RECoinSetData>(src));
    SubscribedObstacles.Tell(&Listener::OnCoinSetCreated, row);
    return row;
}

// The pointer is taken by value because a caller may pass an element of CoinSetData itself; the
// copy keeps the row alive through the erase and the notification. A row that is not in the list
// tells nobody.
void REObstacleData::RemoveCoinSet(std::shared_ptr<RECoinSetData> coin) {
    if (std::erase(CoinSetData, coin) > 0) SubscribedObstacles.Tell(&Listener::OnCoinSetRemoved, coin);
}

std::string REObstacleData::ConstructJSONString() const {
    JSONObjectWriter object;
    object.Add("type", ObsType())
        .AddArray("locationNodes", {Vec3ToJSON(StartPosition()), Vec3ToJSON(EndPosition())})
        .AddArray("rotationNodes", {Vec3ToJSON(StartRotation()), Vec3ToJSON(EndRotation())});
    // The coin arrays go between the nodes and the remaining settings. The constructor reads back
    // "CoinSetData" but not "CoinLocations".
    AppendCoinRows(CoinSetData, object);
    return object.Add("scale", Scale())
        .Add("activationDistance", ActivationDistance())
        .Add("rotationActivationDistance", RotationActivationDistance())
        .Add("wrapMode", "")
        .Add("speed", Speed())
        .Add("rotationSpeed", RotationSpeed())
        .Add("animation", AnimationOverride())
        .Add("hitSound", HitSound())
        .Add("idleSound", IdleSound())
        .Finish();
}

} // namespace tobbin
