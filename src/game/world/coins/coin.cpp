#include "game/world/coins/coin.h"

#include "game/control/game_data.h"

namespace tobbin {
namespace {

constexpr float TurnBetweenCoins = 20; ///< Degrees.
constexpr Vec3 OutOfReach{0, 100000, 0};
constexpr Vec3 HalfPairGap{0.25f, 0, 0};

} // namespace

void Coin::Activate(Vec3 position, Ref<Object> parent, float offsetNumber) {
    if (glm::any(glm::isnan(position))) position = OutOfReach;
    IsActive = true;
    Magnetised = false;
    parentObject = parent;
    m_offsetFromParent = position;
    m_spin = TurnBetweenCoins * offsetNumber;
    UpdatePosition(parent ? parent->Position() + position : position);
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

void Coin::Update() {
    m_spin = Repeat(m_spin + RotationSpeed * Time::Delta(), 360);
    Self().SetRotation(AngleAxis(m_spin, Axis::Up));
    UpdatePosition(parentObject && !Magnetised ? parentObject->Position() + m_offsetFromParent : Position);
}

void CoinCheck::Update() {
    if (std::exchange(m_shownMultiplier, GameData::CoinMultiplier) == GameData::CoinMultiplier) return;
    const bool doubled = GameData::CoinMultiplier == 2;
    Coin1->SetActive(true);
    Coin1->SetLocalPosition(doubled ? -HalfPairGap : Vec3(0));
    Coin2->SetActive(doubled);
    Coin2->SetLocalPosition(HalfPairGap);
}

} // namespace tobbin
