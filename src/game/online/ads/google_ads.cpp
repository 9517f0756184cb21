/*
 * Brings up the advert provider and then creates the three ad units one after another. The
 * audience is worked out from the player's age beforehand, and handed over once the provider is
 * ready but before a unit is created. AdsCreated stays InProgress until the last unit has been
 * made, or for as long as the provider does not report ready.
 */
#include "game/online/plugin_interface.h"

#include "game/control/cs_mossa_run.h"
#include "game/online/ads/built_in_adverts.h"
#include "game/player/game_player.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_resurrection.h"
#include "platform/configuration.h"

namespace tobbin {
namespace {

constexpr int FirstAgeNotChildDirected = 14;

AdContentRating RatingFor(int age) {
    if (age <= 6) return AdContentRating::G;
    if (age <= 11) return AdContentRating::PG;
    return age <= 15 ? AdContentRating::T : AdContentRating::MA;
}

const char* NameOf(AdContentRating rating) {
    constexpr std::array Names{"G", "PG", "T", "MA"};
    return Names.at(static_cast<std::size_t>(rating));
}

} // namespace

AdvertProvider& PluginInterface::GoogleAds::Provider() {
    return Self().GetOrAdd<BuiltInAdverts>();
}

void PluginInterface::GoogleAds::Create() {
    AdsCreated = CreationStatus::InProgress;
    if (csMossaRun::Instance) {
        const int age = csMossaRun::Instance->PlayersAge;
        // The two limits differ: at 13 a player gets T and counts as child-directed, at 14 still T
        // but no longer child-directed.
        m_audience = {RatingFor(age), age < FirstAgeNotChildDirected};
    }
    Provider().Initialize(Config().advertAppId, [this] { OnProviderReady(); });
}

void PluginInterface::GoogleAds::OnProviderReady() {
    Provider().SetAudience(m_audience);
    Log::Debug("QV_ADVERT -MaxContentAgeRating={} -TagForChildDirectedTreatment={}",
               NameOf(m_audience.maxContentRating), m_audience.childDirected ? "True" : "False");
    StartRoutine(StaggeredCreation());
}

Routine PluginInterface::GoogleAds::StaggeredCreation() {
    Rewarded.Create(Config().rewardedUnitId);
    co_await RealSeconds(1);
    Banner.Create(Config().bannerUnitId);
    co_await RealSeconds(1);
    Interstitial.Create(Config().interstitialUnitId);
    co_await RealSeconds(0.5);
    AdsCreated = CreationStatus::Created;
}

bool PluginInterface::GoogleAds::IsRunWaitingForInterstitial() {
    const Ref<MenuResurrection> revive = NMenuManager::Manager ? NMenuManager::Manager->m_MenuResurrection : nullptr;
    return revive && revive->LoadingAd->IsActiveInHierarchy();
}

Routine PluginInterface::GoogleAds::SendtoDeath() {
    // The revive screen may go away during this frame, so the wait is checked for afterwards;
    // otherwise PopMenu could take off some other menu.
    co_await NextFrame{};
    if (!IsRunWaitingForInterstitial()) co_return;
    NMenuManager::Manager->PopMenu();
    csMossaRun::Instance->m_GamePlayer->SendToDeathMenu();
}

} // namespace tobbin
