/*
 * Shows the rows from which the current house is built and carries a press on a row through to the
 * finished step. Show makes a fresh row for each upgrade, gives it its ID and fills it in. A press
 * leads either to a video offer or to a payment, and both reach BuildStep when they succeed. Rows
 * keep no copy of their upgrade but look it up in the current house each time, so that house must
 * be set before a row is filled in or pressed.
 */
#include "game/screens/houses/upgrade_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/text/text.h"
#include "game/online/ads/video_reward_helper.h"
#include "game/progression/houses/save_load_json.h"
#include "game/progression/houses/tobbin_run_houses.h"
#include "game/progression/houses/upgrade_go.h"
#include "game/screens/houses/upgrade_menu.h"
#include "game/screens/shortfall.h"
#include "game/ui/boxes/message_box.h"
#include "game/ui/boxes/qv_msg_box.h"
#include "game/ui/hub/menu_main2.h"
#include "game/ui/menu_tutorial.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

namespace tobbin {
namespace {

constexpr float BuildingSeconds = 3;
constexpr int HammerBlows = 4;
constexpr float SecondsPerBlow = 0.3f;
constexpr int StepsPerUpgrade = 5; // In the numbering of analytics items.

TobbinRunHouses& House() {
    return *csMossaRun::Instance->currentHouse;
}

Currency CurrencyOf(UpgradeType type) {
    return type == UpgradeType::Gems ? Currency::Gems : Currency::Coins;
}

// Reports the step at a single death count for each tutorial: 1 for ChestFirst, houseDeath for
// HouseFirst.
void ReportTutorialStep() {
    const MenuTutorial tutorial = MenuTutorial::Current();
    if (tutorial.variant == MenuTutorial::ChestFirst && tutorial.deaths == 1) {
        Analytics::LogEvent("menu_tutorials_1", "step", "Upgrade");
    } else if (tutorial.variant == MenuTutorial::HouseFirst && tutorial.deaths == tutorial.houseDeath) {
        Analytics::LogEvent("menu_tutorials", "step", "Upgrade");
    }
}

} // namespace

void UpgradeUI::Show() {
    for (const Ref<UpgradeUIItem>& row : upgradesList) {
        row->Self().SetActive(false);
        row->Self().Destroy();
    }
    upgradesList.clear();

    for (int id = 0; id < noUpgrades; ++id) {
        UpgradeUIItem& row = *Instantiate(upgrades, holder).Get<UpgradeUIItem>();
        row.Self().SetName(fmt::format("Upgrade{}", id + 1));
        // Set before SetUp, which uses the ID to find both the upgrade and its pictures.
        row.upgradeID = id;
        row.SetUp();
        upgradesList.emplace_back(row);
    }
    SetAreaShown(true);
}

void UpgradeUI::HideForBuilding() {
    // Stops a hide still under way, whose end would otherwise bring the view back in the middle of
    // the new one.
    StopRoutine(m_hiding);
    m_hiding = StartRoutine(WatchBuilding());
}

Routine UpgradeUI::WatchBuilding() {
    SetAreaShown(false);
    for (int blow = 0; blow < HammerBlows; ++blow) {
        co_await Seconds(SecondsPerBlow);
        GameAudioController::PlayHitWood();
    }
    // The blows take 4 * 0.3 = 1.2 seconds, so this waits out the other 1.8 of the three.
    co_await Seconds(BuildingSeconds - HammerBlows * SecondsPerBlow);
    SetAreaShown(true);
}

// Alpha and touches change together, so that rows which cannot be seen cannot be pressed either.
void UpgradeUI::SetAreaShown(bool shown) {
    area->SetAlpha(shown ? 1 : 0);
    area->takesTouches = shown;
}

const HouseUpgrade& UpgradeUIItem::Upgrade() const {
    return House().upgrades.at(upgradeID);
}

// Also true once the step count reaches the number of prices, so after a false answer upgradeCosts
// has an entry at upgradeStep.
bool UpgradeUIItem::IsComplete() const {
    return Upgrade().complete || Upgrade().upgradeStep >= std::ssize(Upgrade().upgradeCosts);
}

void UpgradeUIItem::SetUp() {
    if (const Ref<UpgradeGO> model = csMossaRun::Instance->upgradeObjectClone) {
        const std::vector<SpritePtr>& pictures = model->m_Upgrades.at(upgradeID).UpgradeView;
        for (std::size_t step = 0; step < std::min(empty.size(), pictures.size()); ++step) {
            empty[step]->sprite = pictures[step];
        }
    }
    purchaseButton->onClick.Add(this, &UpgradeUIItem::PurchaseOnClick);
    SetPrice();
}

void UpgradeUIItem::SetPrice() {
    const HouseUpgrade& upgrade = Upgrade();
    for (int step = 0; step < std::ssize(full); ++step) full[step]->SetActive(step < upgrade.upgradeStep);
    icon->sprite = upgrade.upgradeType == UpgradeType::Gems ? iconGem : iconCoin;
    // Must come before the price lookup, since a finished upgrade may have no entry at
    // upgradeStep.
    if (IsComplete()) {
        priceText->SetText("Max!");
        return;
    }
    const UpgradePaymentType& payment = upgrade.upgradeCosts[upgrade.upgradeStep];
    const std::string freeOffer = payment.advert ? "Video Ad" : "Facebook!";
    priceText->SetText(IsOfferedFree() ? freeOffer : FormatN0(payment.cost));
}

// Call it for an unfinished upgrade, as it indexes the next price. Turning down the video for step
// 2 stores 2, so that step shows its price; at step 3 the numbers differ and a free offer can
// appear again.
bool UpgradeUIItem::IsOfferedFree() const {
    const UpgradePaymentType& payment = Upgrade().upgradeCosts[Upgrade().upgradeStep];
    return (payment.advert || payment.facebook) && m_declinedStep != Upgrade().upgradeStep;
}

void UpgradeUIItem::PurchaseOnClick() {
    // The first paid build still counts as the tutorial's step, so the flag is read before it is set.
    const bool isFirstBuild = Settings::GetInt("FirstBuild") == 0;
    if (!IsComplete()) {
        if (IsOfferedFree()) {
            OfferVideoForStep();
        } else {
            BuyStep();
        }
    }
    ShowIfPresent(NMenuManager::Manager->GetMainMenu2()->BuildFingerTapping, false);
    if (isFirstBuild) ReportTutorialStep();
}

bool UpgradeUIItem::CanAfford(UpgradeType type, int price) {
    if (Wallet::CanPay(CurrencyOf(type), price)) return true;
    if (type == UpgradeType::Gems) {
        GemsOnClick();
    } else {
        NoCoinsOnClick();
    }
    return false;
}

void UpgradeUIItem::NoCoinsOnClick() {
    OfferCoinsForShortfall();
}

void UpgradeUIItem::GemsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, "House Screen");
}

void UpgradeUIItem::OfferVideoForStep() {
    if (QVMsgBox::IsShowingDialog()) return;
    // Show destroys the rows, so the answer may come when this one is gone; it is then ignored.
    const auto answer = [row = Ref<UpgradeUIItem>(this)](QVMsgBoxResponse response) {
        if (row) row->OnVideoAnswer(response == QVMsgBoxResponse::YES);
    };
    QVMsgBox::Show("Are You Sure? ", "Would you like to watch a video to upgrade your house for FREE?",
                   QVMsgBoxType::YES_NO, answer);
}

void UpgradeUIItem::OnVideoAnswer(bool accepted) {
    if (!accepted) {
        m_declinedStep = Upgrade().upgradeStep;
        SetPrice();
        return;
    }
    VideoRewardHelper::Instance()->WatchVideo(RewardType::houseUpgrade, [row = Ref<UpgradeUIItem>(this)] {
        if (row) row->BuildStep();
    });
}

void UpgradeUIItem::BuyStep() {
    const HouseUpgrade& upgrade = Upgrade();
    const int price = upgrade.upgradeCosts[upgrade.upgradeStep].cost;
    const Currency currency = CurrencyOf(upgrade.upgradeType);
    // CanAfford comes first because it also makes the offer; TryPay is reached when the balance
    // suffices and takes the payment.
    if (!CanAfford(upgrade.upgradeType, price) || !Wallet::TryPay(currency, price)) {
        const std::string_view name = currency == Currency::Gems ? "gems" : "coins";
        MessageBox::instance->ShowMessageBox("NOT ENOUGH " + ToUpper(name),
                                             fmt::format("You don't have enough {} to do this upgrade!", name));
        return;
    }
    // Numbers the steps across the whole house from 1: upgrade 2 at step 3 gives 3 + 5 * 2 + 1 =
    // 14. It is worked out before BuildStep changes the upgrade.
    const int number = upgrade.upgradeStep + StepsPerUpgrade * upgradeID + 1;
    Wallet::ReportSpent(currency, fmt::format("House{}Upgrade{}", House().houseID + 1, number), price);
    Settings::SetInt("FirstBuild", 1);
    BuildStep();
    NMenuManager::Manager->GetUpgradeMenu()->upgradeUI->HideForBuilding();
}

void UpgradeUIItem::BuildStep() {
    UpgradeMenu& screen = *NMenuManager::Manager->GetUpgradeMenu();
    GameAudioController::PlayPickupLetter();
    screen.IncreaseMultiplierAfterTime();
    House().UpgradeHouse(upgradeID);
    SaveLoadJSON::Save();
    // Comes last, so that the marks and the label are read after the house has changed.
    SetPrice();
}

} // namespace tobbin
