#pragma once

#include "engine/core/math.h"
#include "game/world/track_vocabulary.h"

#include <memory>
#include <vector>

// What shows a track record hears of its changes through one of these. It adds itself to the record's subscribers, and
// must take itself out again before it dies.
namespace tobbin {

class RECoinCurveData;
class RECoinData;
class RECoinSetData;
class REObstacleData;
class REPowerupData;

class RECoinListener {
public:
    virtual void OnCoinDataPositionChanged(Vec3 position) = 0;

protected:
    ~RECoinListener() = default;
};

class RECoinSetListener {
public:
    /// The number of coins may have changed: previews that are showing must be made again.
    virtual void RebuildPreviews() = 0;
    virtual void OnCoinSetDataPositionChanged() = 0;
    virtual void OnCoinSetDataCurveChanged() = 0;
    virtual void OnCoinSetDataLaneOffsetChanged() = 0;
    virtual void OnCoinSetDataYOffsetChanged() = 0;
    virtual void OnCoinSetDataZOffsetChanged() = 0;
    virtual void OnCoinSetDataCoinNumOffsetChanged() = 0;

protected:
    ~RECoinSetListener() = default;
};

class RECoinCurveListener {
public:
    /// The number of coins may have changed: previews that are showing must be made again.
    virtual void RebuildPreviews() = 0;
    virtual void OnCoinSetDataPositionChanged() = 0;
    virtual void OnJumpTypeChanged() = 0;
    virtual void OnFromCenterChanged() = 0;

protected:
    ~RECoinCurveListener() = default;
};

class REPowerupListener {
public:
    virtual void OnTypeChanged(PowerUpType type) = 0;
    virtual void OnSpawnChanceChanged() = 0;
    virtual void OnPositionChanged(Vec3 position) = 0;
    virtual void OnUseGlobalSpawnChanged() = 0;

protected:
    ~REPowerupListener() = default;
};

class REObstacleListener {
public:
    virtual void OnTypeChanged(KXObstacleType type) = 0;
    virtual void OnScaleChanged(float scale) = 0;
    virtual void OnSpeedChanged() = 0;
    virtual void OnRotationSpeedChanged() = 0;
    virtual void OnActivationDistanceChanged() = 0;
    virtual void OnRotationActivationDistanceChanged() = 0;
    virtual void OnPositionsChanged(Vec3 start) = 0;
    virtual void OnRotationsChanged(Vec3 start) = 0;
    virtual void OnAnimationOverrideChanged() = 0;
    virtual void OnHitSoundChanged() = 0;
    virtual void OnIdleSoundChanged() = 0;
    virtual void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& row) = 0;
    virtual void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& row) = 0;

protected:
    ~REObstacleListener() = default;
};

class RETileListener {
public:
    virtual void OnTileTypeChanged() = 0;
    virtual void OnCoinCreated(const std::shared_ptr<RECoinData>& coin) = 0;
    virtual void OnCoinRemoved(const std::shared_ptr<RECoinData>& coin) = 0;
    virtual void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& row) = 0;
    virtual void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& row) = 0;
    virtual void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& arc) = 0;
    virtual void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& arc) = 0;
    virtual void OnObstacleCreated(const std::shared_ptr<REObstacleData>& obstacle) = 0;
    virtual void OnObstacleRemoved(const std::shared_ptr<REObstacleData>& obstacle) = 0;
    virtual void OnPowerupCreated(const std::shared_ptr<REPowerupData>& powerup) = 0;
    virtual void OnPowerupRemoved(const std::shared_ptr<REPowerupData>& powerup) = 0;

protected:
    ~RETileListener() = default;
};

/// The listeners of one record. A copy of a record starts with none.
template <class Listener>
class Subscribers {
public:
    Subscribers() = default;
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) = delete;

    void Add(Listener* listener) { m_listeners.push_back(listener); }
    void Remove(Listener* listener) { std::erase(m_listeners, listener); }
    const std::vector<Listener*>& All() const { return m_listeners; }

    /// In the order they were added. A handler may add or remove listeners.
    template <class Handler, class... Args>
    void Tell(Handler handler, const Args&... args) const {
        for (Listener* listener : std::vector(m_listeners)) {
            if (std::ranges::find(m_listeners, listener) != m_listeners.end()) (listener->*handler)(args...);
        }
    }

private:
    std::vector<Listener*> m_listeners;
};

/// Stores the value, and says whether it was a different one.
template <class T>
bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

} // namespace tobbin
