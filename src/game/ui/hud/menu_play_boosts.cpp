/*
 * Offers the two boosts during a run, and drives the hoverboard button and the glider gauge.
 * ShowPowerups pops both buttons in and binds their clicks. A click uses a held boost or, with
 * none held, buys one through BuyBoost, then sets a GameData flag that makes further clicks return
 * early. HidePowerups shrinks the buttons and switches them off after a delay, which ShowPowerups
 * cancels.
 */
#include "game/ui/hud/menu_play.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/player_data.h"
#include "game/foundation/qv_utility.h"
#include "game/player/game_player.h"
#include "game/progression/missions/mission.h"
#include "game/progression/wallet.h"
#include "platform/services/analytics.h"

// The boost and board buttons.
namespace tobbin {
namespace {

constexpr float PopSeconds = 0.5f;

void PopIn(Object& button) {
    button.SetActive(true);
    button.SetLocalScale(0);
    QVUtility::TweenScaleEaseInOut(button, PopSeconds, Vec3(1));
}

/// The player must have more than the price.
bool BuyBoost(std::string_view item) {
    // With exactly BoostPrice coins the first test already fails, so TryPay is not reached.
    if (PlayerData::Coins <= MenuPlay::BoostPrice || !Wallet::TryPay(Currency::Coins, MenuPlay::BoostPrice))
        return false;
    Analytics::SpendCurrency("Coins", item, MenuPlay::BoostPrice);
    return true;
}

// With none held, the caption is the price beside the coin; from one up it is USE, without the
// coin. `amount` may be missing, but `coin` may not.
void ShowBoostCaption(ui::Text& caption, Ref<ui::Image> coin, Ref<ui::Text> amount, int held) {
    caption.SetText(held < 1 ? std::to_string(MenuPlay::BoostPrice) : "USE");
    SetShown(coin, held < 1);
    if (amount) amount->SetText(std::to_string(held));
}

} // namespace

void MenuPlay::ShowPowerups() {
    HidePauseButton();
    // A hide that is still waiting would switch the buttons off again after they pop in.
    StopRoutine(m_hidingPowerups);
    const auto offer = [this](const Powerup& boost, void (MenuPlay::*onClick)()) {
        // Removing first keeps repeated calls from binding the handler twice, which would run it
        // twice for one click.
        boost.PowerupButton->onClick.Remove(this);
        boost.PowerupButton->onClick.Add(this, onClick);
        PopIn(*boost.PowerupButtonObject);
    };
    offer(Powerup1, &MenuPlay::SuperBoostButtonOnClick);
    offer(Powerup2, &MenuPlay::ScoreBoostButtonOnClick);
}

void MenuPlay::HidePowerups() {
    QVUtility::TweenScaleEaseInOut(Powerup1.PowerupButtonObject, PopSeconds, Vec3(0));
    QVUtility::TweenScaleEaseInOut(Powerup2.PowerupButtonObject, PopSeconds, Vec3(0));
    StopRoutine(m_hidingPowerups);
    // The objects stay on while they shrink; switching them off at once would cut the animation
    // short.
    m_hidingPowerups = After(PopSeconds, [this] {
        Powerup1.PowerupButtonObject->SetActive(false);
        Powerup2.PowerupButtonObject->SetActive(false);
    });
}

void MenuPlay::ShowRocketPowerupButton() {
    Powerup1.SuperBoost->SetActive(false);
    // Takes this menu's handler off, so a press no longer spends a super boost until ShowPowerups
    // binds it again.
    Powerup1.PowerupButton->onClick.Remove(this);
    PopIn(*Powerup1.PowerupButtonObject);
}

bool MenuPlay::PowerupsActive() const {
    return Powerup1.PowerupButtonObject->IsActiveInHierarchy();
}

void MenuPlay::UpdateBoostCaptions() {
    ShowBoostCaption(*SuperBoostBttnText, SuperBoostBttnImage, SuperBoostAmount, GameData::SuperBoostQuantity());
    ShowBoostCaption(*ScoreBoostBttnText, ScoreBoostBttnImage, ScoreBoostAmount, GameData::ScoreBoostQuantity());
}

// A held boost goes before coins. Mission progress and the flag come after both ways of paying, so
// a click that cannot pay changes neither.
void MenuPlay::SuperBoostButtonOnClick() {
    Analytics::LogEvent("InGameButtons", "ButtonClicked", "Superboost");
    if (GameData::IsSuperBoosting) return;
    if (GameData::SuperBoostQuantity() > 0) {
        Analytics::LogEvent("Boost", "Used", "Headstart");
        GameData::SetSuperBoostQuantity(GameData::SuperBoostQuantity() - 1);
    } else if (BuyBoost("boost_headstart")) {
        PlayerData::PortalBoostsUsed += 1;
    } else {
        return;
    }
    Mission::AddProgressToMissions(MissionType::PurchaseAndUseSuperBoost, 1);
    GameData::IsSuperBoosting = true;
    Powerup1.PowerupButtonObject->SetActive(false);
}

void MenuPlay::ScoreBoostButtonOnClick() {
    Analytics::LogEvent("InGameButtons", "ButtonClicked", "Scoreboost");
    if (GameData::IsScoreBoosting) return;
    if (GameData::ScoreBoostQuantity() > 0) {
        Analytics::LogEvent("Boost", "Used", "Scoreboost");
        GameData::SetScoreBoostQuantity(GameData::ScoreBoostQuantity() - 1);
    } else if (!BuyBoost("boost_score")) {
        return;
    }
    GameData::IsScoreBoosting = true; // The multiplier counts it from here on.
    UpdateMultiplier();
    Powerup2.PowerupButtonObject->SetActive(false);
}

void MenuPlay::ActivateHoverboard() {
    Analytics::LogEvent("InGameButtons", "ButtonClicked", "Hoverboard");
    GamePlayer::m_GamePlayer->ActivateHoverboard();
}

void MenuPlay::UpdateGliderBar(PlayerState state, float) {
    constexpr float DecayPerSecond = 0.1f, GaugeTravel = 1.5f;
    float& power = GameData::GliderPower;
    // Outside Flying, a gauge below full drains by 0.1 a second, so 0.5 lasts five seconds. At 1
    // or more it holds.
    if (state != PlayerState::Flying && power < 1) power = std::max(0.0f, power - DecayPerSecond * Time::Delta());
    // A power of 0.5 lifts the gauge by 0.75; anything above 1 stays at 1.5.
    if (GliderGauge) GliderGauge->SetLocalPosition(Axis::Up * (Clamp01(power) * GaugeTravel));
    ShowIfPresent(MaxBoostText, power >= 1);
}

} // namespace tobbin
