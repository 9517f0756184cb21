/*
 * Runs the life of a pooled coin, and the double display for CoinMultiplier. Activate places a
 * coin, and Deactivate parks and hides it. In between, Update spins it in short slices through
 * IterativeUpdate and UpdateCoin, then scales it by its distance behind the runner. Moves go
 * through UpdatePosition, so that Position and the object agree.
 */
#include "game/world/coins/coin.h"

#include "game/control/game_data.h"
#include "game/world/coins/substeps.h"

namespace tobbin {
namespace {

constexpr float TurnBetweenCoins = 20; ///< Degrees.
constexpr Vec3 OutOfReach{0, 100000, 0};
constexpr Vec3 HalfPairGap{0.25f, 0, 0};

// Units behind the runner.
constexpr float ShrinksFrom = 0.5f;
constexpr float GoneBy = 2;

} // namespace

void Coin::Activate(Vec3 position, Ref<Object> parent, float offsetNumber) {
    if (glm::any(glm::isnan(position))) position = OutOfReach;
    IsActive = true;
    Magnetised = false;
    parentObject = parent;
    m_offsetFromParent = position;
    m_rotationOffset = AngleAxis(TurnBetweenCoins * offsetNumber, Axis::Up);
    UpdatePosition(parent ? parent->Position() + position : position);
    Self().SetLocalScale(1);
    Self().SetActive(true);
}

void Coin::Deactivate(CoinDestroyReason /*reason*/) {
    IsActive = Magnetised = false;
    parentObject = nullptr;
    UpdatePosition(ParkingPlace);
    Self().SetActive(false);
}

void Coin::UpdatePosition(Vec3 position) {
    Position = position;
    Self().SetPosition(position);
}

void Coin::CalculateStep() {
    ForEachSubstep([this](float dT) { IterativeUpdate(dT); });
    ShrinkOnceMissed();
}

void Coin::IterativeUpdate(float dT) {
    if (!IsActive) return;
    m_spin = Repeat(m_spin + RotationSpeed * dT, 360);
    UpdateCoin(AngleAxis(m_spin, Axis::Up));
}

void Coin::UpdateCoin(Quat rotation) {
    Self().SetRotation(rotation * m_rotationOffset);
    // A magnetised or parentless coin has its own Position written back, so whoever moves it must
    // change Position, not only the object.
    UpdatePosition(parentObject && !Magnetised ? parentObject->Position() + m_offsetFromParent : Position);
}

/// The coins of a jump are at the camera's height, and one that passed through it would fill the screen.
void Coin::ShrinkOnceMissed() {
    // At 1.25 units behind the runner, halfway from 0.5 to 2, the scale is 0.5.
    Self().SetLocalScale(1 - InverseLerp(ShrinksFrom, GoneBy, GameData::PlayerPosition.z - Position.z));
}

void CoinCheck::Update() {
    // m_shownMultiplier starts at 0, so the first update with a multiplier of 1 or 2 lays the
    // coins out.
    if (std::exchange(m_shownMultiplier, GameData::CoinMultiplier) == GameData::CoinMultiplier) return;
    const bool doubled = GameData::CoinMultiplier == 2;
    Coin1->SetActive(true);
    Coin1->SetLocalPosition(doubled ? -HalfPairGap : Vec3(0));
    Coin2->SetActive(doubled);
    Coin2->SetLocalPosition(HalfPairGap);
}

} // namespace tobbin
