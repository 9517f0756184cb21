/*
 * Shows the coin and gem balances beside what the offers pay, and hides an offer that was already
 * taken. Both like buttons end in PayOnce, which is given the network's stored flag, its coins and
 * its holder; Show reads the same flags, so a taken offer stays hidden when the screen opens
 * again. The video button hands over to OfferGemVideo, and the two balance buttons open the shop
 * at their own currency.
 */
#include "game/screens/free_rewards/menu_free_coin_gem.h"

#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/progression/wallet.h"
#include "game/screens/overlays.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/video_offers.h"
#include "platform/configuration.h"
#include "platform/services/remote_config.h"
#include "platform/services/url_opener.h"

namespace tobbin {
namespace {

constexpr std::string_view ScreenName = "Free Coin Gem";

} // namespace

void MenuFreeCoinGem::Show() {
    IMenu::Show();
    UpdateCoinsAndGems();
    FacebookReward->SetText(fmt::format("Get {}", GameData::FacebookReward));
    TwitterReward->SetText(fmt::format("Get {}", GameData::TwitterReward));
    VideoAdReward->SetText(fmt::format("Get {}", RemoteConfig::GetInt("FreeGemsVideoAmount")));
    FacebookHolder->SetActive(PlayerData::FacebookLiked != 1);
    TwitterHolder->SetActive(PlayerData::TwitterLiked != 1);
}

void MenuFreeCoinGem::UpdateCoinsAndGems() {
    CurrentCoins->SetText(FormatN0(Wallet::Balance(Currency::Coins)));
    CurrentGems->SetText(FormatN0(Wallet::Balance(Currency::Gems)));
}

void MenuFreeCoinGem::WatchVideoOnClick() {
    OfferGemVideo();
}

void MenuFreeCoinGem::LikeFacebookOnClick() {
    PayOnce(PlayerData::FacebookLiked, GameData::FacebookReward, *FacebookHolder);
}

void MenuFreeCoinGem::LikeTwitterOnClick() {
    if (!Config().shareUrl.empty()) UrlOpener::Open(Config().shareUrl);
    PayOnce(PlayerData::TwitterLiked, GameData::TwitterReward, *TwitterHolder);
}

// The flag is set before the coins are added, so a second press returns at once. The balances are
// redrawn here because Show has already run.
void MenuFreeCoinGem::PayOnce(Stored<int>& taken, int coins, Object& offer) {
    if (taken == 1) return;
    taken = 1;
    Wallet::Earn(Currency::Coins, coins);
    UpdateCoinsAndGems();
    offer.SetActive(false);
    // The coins are in the wallet by now, so leaving out the message while another dialog is up
    // costs the player nothing.
    if (!QVMsgBox::IsShowingDialog()) QVMsgBox::Show("Reward ", fmt::format("You earned {} coins!", coins));
}

void MenuFreeCoinGem::CoinsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::coin, ScreenName);
}

void MenuFreeCoinGem::GemsOnClick() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::gem, ScreenName);
}

void MenuFreeCoinGem::OnBackButtonPressed() {
    // An open overlay takes the press, and the screen is popped only when there was none to close.
    if (Panel->IsActiveInHierarchy() && !CloseFirstOverlay()) BackButtonOnClick();
}

void MenuFreeCoinGem::BackButtonOnClick() {
    NMenuManager::Manager->PopMenu();
    GameAudioController::PlayMenuForward();
}

} // namespace tobbin
