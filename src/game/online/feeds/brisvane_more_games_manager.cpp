/*
 * Builds a page of game tiles from the text of a JSON feed, read from disk at creation and from
 * the server later. Both sources fill adString, and SetUp turns that into adverts and tiles that
 * match index for index. It then starts one routine that goes through the adverts in order and
 * fetches their pictures. A finished download runs SetUp again, which replaces the tiles and
 * restarts that routine.
 */
#include "game/online/feeds/brisvane_more_games_manager.h"

#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/net/http_wait.h"
#include "game/foundation/text/json_records.h"
#include "game/online/feeds/advert_cache.h"
#include "game/online/plugin_interface.h"
#include "game/progression/wallet.h"
#include "game/ui/n_menu_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/services/analytics.h"

namespace tobbin::Brisvane {
namespace {

constexpr std::string_view LogName = "BQMGManager";
constexpr std::string_view CacheFile = "moreGames.json";
constexpr std::string_view FeedPath = "/ad/68.json";

/// An advert under the names that the feed gives its fields.
struct BQHouseAd : QVHouseAd {
    // The texture has no entry here, so an advert starts without a picture whatever the feed says.
    static void VisitFields(auto& self, auto visit) {
        visit("hd", self.HD);
        visit("active", self.active);
        visit("defaultad", self.defaultAd);
        visit("updatetime", self.updateTime);
        visit("x", self.x);
        visit("y", self.y);
        visit("slotid", self.slotId);
        visit("adurl", self.adURL);
        visit("imgurl", self.imageURL);
    }
};

bool HasFeed() {
    return !AdvertCache::FeedAddress(FeedPath).empty();
}

std::vector<QVHouseAdPtr> ReadOtherGames(std::string_view feed) {
    const std::string ownPackage = PluginInterface::GetPackageName();
    std::vector<QVHouseAdPtr> games;
    for (const BQHouseAd& record : JsonHelper::FromJson<BQHouseAd>(feed)) {
        // Only adverts that were kept count towards the limit; skipped records use up no place.
        // With 70 records of which 3 are skipped, the first 64 of the other 67 are kept.
        if (games.size() == AdvertCache::MaxAdverts) break;
        if (record.adURL == ownPackage || !AdvertCache::IsSafeSlotId(record.slotId)) continue;
        // Copies just the QVHouseAd part, since the derived type adds nothing but the field names.
        games.push_back(std::make_shared<QVHouseAd>(record));
    }
    return games;
}

} // namespace

void BrisvaneMoreGamesRenderer::Start() {
    Self().Get<ui::Button>()->onClick.Add(this, &BrisvaneMoreGamesRenderer::Click);
}

void BrisvaneMoreGamesRenderer::SetAdvert(QVHouseAdPtr newAdvert) {
    advert = std::move(newAdvert);
    slotName = advert->slotId;
}

void BrisvaneMoreGamesRenderer::ShowAdvert() {
    // OnEnable calls this too, possibly before there is an advert or its picture. FetchPictures
    // calls it again once it has dealt with that advert.
    if (!advert || !advert->image) return;
    picture->sprite = Sprite::FromTexture(advert->image);
    caption->SetText(advert->slotId);
}

void BrisvaneMoreGamesRenderer::Click() const {
    Log::Debug("MORE GAMES CLICKED");
    if (!advert) return;
    Analytics::LogEvent("More_Games", "Clicked", advert->slotId);
    advert->AdvertPressed();
}

void BrisvaneMoreGamesManager::OnCreate() {
    LoadFromCache();
}

void BrisvaneMoreGamesManager::Start() {
    Back->onClick.Add(this, &BrisvaneMoreGamesManager::BackButtonOnClick);
    FreeCoins->onClick.Add(this, &BrisvaneMoreGamesManager::FreeCoinsClicked);
}

void BrisvaneMoreGamesManager::Show() {
    IMenu::Show();
    Analytics::LogEvent("Page_View", "More_Games", 0.0);
    if (!downloadedJson && HasFeed()) StartDownload();
}

void BrisvaneMoreGamesManager::LoadFromCache() {
    // When the file cannot be read, the text already in hand stays.
    adString = Files::Read(AdvertCache::PathOf(CacheFile)).value_or(adString);
    if (adString.empty()) return Log::Debug("BQMGManager: JSON Cache Not Found");
    SetUp();
}

void BrisvaneMoreGamesManager::SetUp() {
    // The exchange empties m_tiles before the new tiles are made. The loop below relies on that,
    // because an empty list is how it knows the first game and picks its special template.
    for (const auto& tile : std::exchange(m_tiles, {})) tile->Self().Destroy();
    adverts = ReadOtherGames(adString);
    emptyNotice->SetActive(adverts.empty());
    arrows->SetActive(!adverts.empty());
    for (const QVHouseAdPtr& advert : adverts) {
        Object& tile = Instantiate(m_tiles.empty() ? houseAdTemplateNew : houseAdTemplate, adParent);
        m_tiles.push_back(tile.Get<BrisvaneMoreGamesRenderer>());
        m_tiles.back()->SetAdvert(advert);
    }

    // FetchPictures keeps an index into adverts and m_tiles across its waits, so the run begun for
    // the old lists must not resume on the new ones.
    StopRoutine(m_pictureDownload);
    m_pictureDownload = StartRoutine(FetchPictures());
}

Routine BrisvaneMoreGamesManager::FetchPictures() {
    for (std::size_t index = 0; index < adverts.size(); ++index) {
        const QVHouseAdPtr advert = adverts[index];
        co_await AdvertCache::GetLocalImage(advert, LogName);
        // Returns at once when the cache has supplied the picture. The tile is filled only after
        // both tries.
        co_await DownloadImageForAdvert(advert);
        m_tiles[index]->ShowAdvert();
        AdvertImageDownloaded(advert->slotId);
    }
}

Routine BrisvaneMoreGamesManager::DownloadImageForAdvert(QVHouseAdPtr advert) {
    // An inactive advert can still show a picture from the cache, but none is downloaded for it.
    if (advert->image || !advert->active || !HasFeed()) co_return;
    co_await AdvertCache::DownloadImageToAdvert(advert, "Image Download Error: ");
    // A failure holds up the next advert for a moment, so that a dead connection does not bring a
    // rapid run of requests. This pass does not come back to the failed one.
    if (!advert->image) co_await Seconds(AdvertCache::RetryPauseSeconds);
}

void BrisvaneMoreGamesManager::GetMoreGames(bool force) {
    // The tiles from the cache are up at once, and a successful download replaces them later.
    LoadFromCache();
    if (force) StartDownload();
}

Routine BrisvaneMoreGamesManager::PeriodicallyTryGettingJSON() {
    while (!downloadedJson) {
        // While a download is under way, this only waits for the next second.
        if (Device::IsOnline() && !m_feedDownload) GetMoreGames(true);
        co_await Seconds(1);
    }
}

void BrisvaneMoreGamesManager::StartDownload() {
    if (!m_feedDownload) m_feedDownload = StartRoutine(DownloadFromServer());
}

Routine BrisvaneMoreGamesManager::DownloadFromServer() {
    co_await Seconds(AdvertCache::DownloadDelaySeconds);
    const std::string address = AdvertCache::FeedAddress(FeedPath);
    co_await DownloadJSON(address);
    // A failed download leaves adString as it was, so the page is then built again from the older
    // text. The error is for having neither.
    if (adString.empty()) {
        Log::Error("JSON Source was empty! From link: {}", Http::Redact(address));
    } else {
        SetUp();
    }
}

Routine BrisvaneMoreGamesManager::DownloadJSON(std::string address) {
    if (address.empty()) {
        Log::Error("BQMGManager: Json download string was empty");
        co_return;
    }
    const HttpCall call = AdvertCache::RequestFeed(address);
    co_await Answered(call);
    // Only an answer with a "slots" array may replace the text and the cache file, so an error
    // page from the server cannot wipe out a good list.
    if (!call->Succeeded() || !JsonNode::TryParse(call->body)["slots"].IsArray()) co_return;

    downloadedJson = true;
    adString = call->body;
    Log::Debug("JSON = {}", adString);
    Files::Write(AdvertCache::PathOf(CacheFile), adString);
}

void BrisvaneMoreGamesManager::BackButtonOnClick() {
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->PopMenu();
}

void BrisvaneMoreGamesManager::FreeCoinsClicked() {
    GameAudioController::PlayShopUpgrade();
    Wallet::Earn(Currency::Coins, AmountOfFreeCoins);
    // Switching the button off after the payment is what keeps a second tap from paying again.
    FreeCoins->SetInteractable(false);
}

void BrisvaneMoreGamesManager::ScrollDownBy(float fraction) {
    // Position 0 is the bottom. From 0.05 a step down of 0.1 would give -0.05, which is clamped to
    // 0; the up arrow passes a negative fraction.
    scroll->SetVerticalPosition(Clamp01(scroll->NormalizedPosition().y - fraction));
}

} // namespace tobbin::Brisvane
