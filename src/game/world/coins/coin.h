#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Why a coin left play. It makes no difference to what happens.
enum class CoinDestroyReason { DEFAULT, RECYCLING_TILE, PLAYER_PICKUP, DELETE_ALL };

/// A pooled coin. It spins, and keeps its place on the object that carries it until the magnet takes it.
class Coin : public Component {
public:
    static constexpr float RotationSpeed = 180; ///< Degrees a second.
    static constexpr Vec3 ParkingPlace{0, -10000, 0};

    /// With a parent, `position` is an offset from it. Each step of `offsetNumber` turns the coin a little further.
    void Activate(Vec3 position, Ref<Object> parent, float offsetNumber);
    void Deactivate(CoinDestroyReason reason = CoinDestroyReason::DEFAULT);
    void Reset() { Deactivate(); }

    /// Moves the coin and its object.
    void UpdatePosition(Vec3 position);

    /// A frame's spin, and one slice of it.
    void CalculateStep();
    void IterativeUpdate(float dT);

    /// Turns it by its own offset beyond `rotation`, and keeps it with the object that carries it.
    void UpdateCoin(Quat rotation);

    Vec3 Position; ///< In the world. Its object follows this each frame.
    bool IsActive = false;
    bool Magnetised = false;
    bool FromCurve = false; ///< It is part of a jump arc.
    int MonetaryValue = 1;
    Ref<Object> parentObject;

protected:
    void Update() override { CalculateStep(); }

private:
    void ShrinkOnceMissed();

    Vec3 m_offsetFromParent;
    Quat m_rotationOffset;
    float m_spin = 0; ///< Degrees.
};

/// Shows a coin as two side by side while coins count double.
class CoinCheck : public Component {
public:
    Ref<Object> Coin1, Coin2;

protected:
    void Update() override;

private:
    int m_shownMultiplier = 0;
};

} // namespace tobbin
