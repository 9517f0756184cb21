/*
 * Holds what the editor knows about one obstacle: a block of plain settings, its coin rows and its
 * listeners. The getters read the settings block and the setters are the way to change it once the
 * record is built, which keeps the listeners in step. Copying a record takes the settings alone,
 * so a copy starts with neither rows nor listeners.
 */
#pragma once

#include "game/world/records/coin_records.h"

namespace tobbin {

/// The editor's record of an obstacle on a tile. Each setter tells the subscribers when the value is a new one.
class REObstacleData {
public:
    REObstacleData() = default;

    /// The copy has no coin rows.
    REObstacleData(const REObstacleData& toCopy) : m_settings(toCopy.m_settings) {}

    /// Throws TrackFormatError when its kind or one of its nodes cannot be read.
    explicit REObstacleData(const JsonNode& node);

    KXObstacleType ObsType() const { return m_settings.type; }
    float Scale() const { return m_settings.scale; } ///< Of the editor's preview only.
    float Speed() const { return m_settings.speed; }
    float RotationSpeed() const { return m_settings.rotationSpeed; }
    float ActivationDistance() const { return m_settings.activationDistance; }
    float RotationActivationDistance() const { return m_settings.rotationActivationDistance; }
    Vec3 StartPosition() const { return m_settings.startPosition; }
    Vec3 EndPosition() const { return m_settings.endPosition; }
    Vec3 StartRotation() const { return m_settings.startRotation; }
    Vec3 EndRotation() const { return m_settings.endRotation; }
    ObstacleAnimation AnimationOverride() const { return m_settings.animation; }
    ObstacleHitSound HitSound() const { return m_settings.hitSound; }
    ObstacleIdleSound IdleSound() const { return m_settings.idleSound; }

    void SetObsType(KXObstacleType type);
    void SetScale(float scale);
    void SetSpeed(float speed);
    void SetRotationSpeed(float speed);
    void SetActivationDistance(float distance);
    void SetRotationActivationDistance(float distance);
    void SetStartPosition(Vec3 position);
    void SetEndPosition(Vec3 position);
    void SetStartRotation(Vec3 degrees);
    void SetEndRotation(Vec3 degrees);
    void SetAnimationOverride(ObstacleAnimation animation);
    void SetHitSound(ObstacleHitSound sound);
    void SetIdleSound(ObstacleIdleSound sound);

    // The temporary default row is copied into the list, so a new row is announced to listeners in
    // the same way as a duplicated one.
    std::shared_ptr<RECoinSetData> CreateNewCoinSet() { return DuplicateCoinSet({}); }
    std::shared_ptr<RECoinSetData> DuplicateCoinSet(const RECoinSetData& src);
    void RemoveCoinSet(std::shared_ptr<RECoinSetData> coin);

    std::string ConstructJSONString() const;

    // Changing this list directly tells nobody; DuplicateCoinSet and RemoveCoinSet do.
    std::vector<std::shared_ptr<RECoinSetData>> CoinSetData;
    Subscribers<REObstacleListener> SubscribedObstacles;

private:
    // Grouped so that the copy constructor can take every value in one step. A setting added here
    // is copied without further work, but one added beside m_settings would be left out.
    struct Settings {
        KXObstacleType type = KXObstacleType::AVOID1;
        // Defaults for a record made from scratch. The JsonNode constructor passes 0 as the
        // fallback for both speeds.
        float scale = 1, speed = 1, rotationSpeed = 1;
        float activationDistance = 0, rotationActivationDistance = 0;
        Vec3 startPosition, endPosition, startRotation, endRotation;
        ObstacleAnimation animation = ObstacleAnimation::HIT_LARGE;
        ObstacleHitSound hitSound = ObstacleHitSound::DEFAULT;
        ObstacleIdleSound idleSound = ObstacleIdleSound::DEFAULT;
    };

    Settings m_settings;
};

} // namespace tobbin
