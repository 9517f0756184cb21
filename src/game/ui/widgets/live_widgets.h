#pragma once

#include "engine/prelude.h"
#include "game/progression/wallet.h"

#include <optional>

// Small widgets that keep themselves up to date, so that no screen has to.
namespace tobbin {

/// Writes one of the player's balances on its object's label.
class BalanceLabel : public Component {
public:
    explicit BalanceLabel(Currency currency) : m_currency(currency) {}

protected:
    void OnEnable() override { Update(); }
    void Update() override;

private:
    Currency m_currency;
    std::optional<int> m_shown;
};

/// Keeps the bottom edge of its object's stretched rectangle clear of the banner advert.
class AboveBanner : public Component {
protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

/// Writes the frame rate on its object's label.
class FrameRateLabel : public Component {
protected:
    void Update() override;

private:
    float m_seconds = 0;
    int m_frames = 0;
};

} // namespace tobbin
