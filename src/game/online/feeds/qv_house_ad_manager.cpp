/*
 * Keeps one list of house adverts, filled from a cached feed and from the server, and hands them
 * out by slot. Both sources leave their text in m_XmlSrc, and ParseXmlFile merges it into
 * m_AdvertList. Update fetches missing pictures one at a time, and only while no feed or cache
 * routine is at work. Slots are built from the list when first asked for and dropped after a feed
 * download, so that they are built afresh.
 */
#include "game/online/feeds/qv_house_ad_manager.h"

#include "game/foundation/net/http_wait.h"
#include "game/foundation/text/text.h"
#include "game/online/feeds/advert_cache.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

#include <pugixml.hpp>

namespace tobbin {
namespace {

constexpr std::string_view LogName = "QVHouseAdManager";
constexpr std::string_view CacheFile = "advertCache.xml";
constexpr std::string_view LastUpdateKey = "TimeOfLastAdvertUpdate";

QVHouseAd GetAdFromCurrentNode(pugi::xml_node element) {
    const auto text = [&](const char* name) { return std::string(element.attribute(name).value()); };
    // A missing attribute reads as empty text, which makes a flag false and a number 0. Note that
    // the two flags are spelt differently in the feed: "true" for one, "1" for the other.
    return {.HD = text("hd") == "true",
            .active = text("active") == "1",
            .updateTime = ParseInt(text("updatetime")).value_or(0),
            .x = ParseFloat(text("x")).value_or(0),
            .y = ParseFloat(text("y")).value_or(0),
            .slotId = text("slotid"),
            .adURL = text("adurl"),
            .imageURL = text("imgurl")};
}

/// The "ad" elements at any depth, in order; nothing when the text is not XML.
std::optional<std::vector<QVHouseAd>> ReadFeed(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;

    std::vector<QVHouseAd> adverts;
    // The search serves as a walk over the whole tree: it stops at the first node for which the
    // function returns true, and that happens only when the limit is reached. The limit counts the
    // adverts read, before unsafe ids are dropped below.
    document.find_node([&](pugi::xml_node node) {
        if (std::string_view(node.name()) == "ad") adverts.push_back(GetAdFromCurrentNode(node));
        return adverts.size() == AdvertCache::MaxAdverts;
    });
    std::erase_if(adverts, [](const QVHouseAd& advert) { return !AdvertCache::IsSafeSlotId(advert.slotId); });
    return adverts;
}

bool BelongsTo(const QVHouseAd& advert, std::string_view slot) {
    // A slot matches anywhere in the id: "menu" takes in both "menu_1" and "main_menu", and an
    // empty slot takes in every advert.
    return advert.slotId.find(slot) != std::string::npos;
}

} // namespace

std::string QVHouseAdManager::HouseAdUrls::GetUrlForCurrentPlatform() {
    return AdvertCache::FeedAddress("/ad/56.json/true");
}

Ref<QVHouseAdManager> QVHouseAdManager::Instance() {
    static Ref<QVHouseAdManager> instance;
    if (!instance) {
        instance = Object::Create(std::string(LogName)).Add<QVHouseAdManager>();
        instance->Self().KeepAcrossScenes();
    }
    return instance;
}

void QVHouseAdManager::GetXMLFromServer(bool force) {
    LoadXmlFromCache();
    // Forcing skips both the age of the last update and the check for an address. Without an
    // address the download then gives up with a log line, but OnAdsFetched is still called.
    const bool isWanted = force || (RequiresXmlUpdate() && !HouseAdUrls::GetUrlForCurrentPlatform().empty());
    if (isWanted && !m_feedDownload) m_feedDownload = StartRoutine(DownloadXmlFromServer());
}

void QVHouseAdManager::LoadXmlFromCache() {
    m_XmlSrc = Files::Read(AdvertCache::PathOf(CacheFile)).value_or(m_XmlSrc);
    if (m_XmlSrc.empty()) return Log::Debug("QVHouseAdManager: XML Cache Not Found.");

    ParseXmlFile();
    AdvertDataUpdated();
    if (!m_cacheLoad) m_cacheLoad = StartRoutine(LoadCachedPictures());
}

Routine QVHouseAdManager::LoadCachedPictures() {
    // Works on a copy, because a merge during one of the waits may add to the list or replace its
    // entries. The shared pointers keep the adverts alive.
    const std::vector<QVHouseAdPtr> adverts = m_AdvertList;
    for (const QVHouseAdPtr& advert : adverts) {
        if (!advert->image) co_await AdvertCache::GetLocalImage(advert, LogName);
        AdvertImageDownloaded(advert->slotId);
    }
}

bool QVHouseAdManager::RequiresXmlUpdate() const {
    const auto lastUpdate = DateTime::Parse(Settings::ViewString(LastUpdateKey));
    // A time that is missing or unreadable counts as due.
    return !lastUpdate || (Clock::Now() - *lastUpdate).TotalMinutes() >= MINUTES_BEFORE_XML_REFRESH;
}

Routine QVHouseAdManager::DownloadXmlFromServer() {
    co_await Seconds(AdvertCache::DownloadDelaySeconds);
    const std::string feed = HouseAdUrls::GetUrlForCurrentPlatform();
    Log::Debug("HouseAdUrls.GetUrlForCurrentPlatform() = {}", Http::Redact(feed));

    // The server expects "/true" twice.
    const std::string address = feed + "/true";
    co_await DownloadXML(address);
    // After a failed download this may still be the older text. Merging that again changes
    // nothing, since its update times match.
    if (m_XmlSrc.empty()) {
        Log::Error("Advert XML source was empty! From link: {}", Http::Redact(address));
    } else {
        ParseXmlFile();
    }
    // Slots built earlier may point to adverts that the merge has replaced. They go before
    // OnAdsFetched is called, so a listener that asks for a slot gets the new ones.
    m_AdSlots.clear();
    // Cleared ahead of the callback, so that a listener may start another download.
    m_feedDownload = nullptr;
    if (OnAdsFetched) OnAdsFetched();
}

Routine QVHouseAdManager::DownloadXML(std::string xmlURL) {
    // "/true" alone is what the caller's suffix leaves when no feed host is configured.
    if (xmlURL.empty() || xmlURL == "/true") {
        Log::Error("QVHouseAdManager: Xml download string was empty");
        co_return;
    }
    const HttpCall call = AdvertCache::RequestFeed(xmlURL);
    co_await Answered(call);
    // Reading the feed here is only a test, so that an answer that is not XML replaces neither the
    // text nor the cache file. The caller merges it afterwards.
    if (!call->Succeeded() || !ReadFeed(call->body)) {
        Log::Error("Xml Download Error({}): {}", Http::Redact(xmlURL),
                   call->Succeeded() ? "the answer is not XML" : call->error);
        co_return;
    }

    m_XmlSrc = call->body;
    downloaded = true;
    // The time is stored only on success, so a failed try leaves the update due.
    Settings::SetString(LastUpdateKey, Clock::Now().ToText());
    Settings::Save();
    Files::Write(AdvertCache::PathOf(CacheFile), m_XmlSrc);
    AdvertDataUpdated();
}

void QVHouseAdManager::ParseXmlFile() {
    auto adverts = ReadFeed(m_XmlSrc);
    if (!adverts) return;
    for (QVHouseAd& advert : *adverts) Merge(std::move(advert));
}

// The slot id is the key. An equal update time keeps the known advert together with its loaded
// picture; any other time, even a lower one, puts a new object without a picture in its place.
// Adverts that a newer feed no longer lists stay.
void QVHouseAdManager::Merge(QVHouseAd advert) {
    const auto known = std::ranges::find(m_AdvertList, advert.slotId, &QVHouseAd::slotId);
    if (known == m_AdvertList.end()) {
        m_AdvertList.push_back(std::make_shared<QVHouseAd>(std::move(advert)));
    } else if ((*known)->updateTime != advert.updateTime) {
        *known = std::make_shared<QVHouseAd>(std::move(advert));
    }
}

void QVHouseAdManager::Update() {
    if (m_cacheLoad || m_feedDownload || m_pictureDownload) return;
    for (std::size_t tried = 0; tried < m_AdvertList.size(); ++tried) {
        // The counter lives on between frames, so after a failure the next advert gets its turn
        // before the same one is tried again. With three adverts a counter of 4 means index 1, and
        // the loop makes at most one round.
        const QVHouseAdPtr& advert = m_AdvertList[m_nextPicture++ % m_AdvertList.size()];
        if (!advert->active || advert->image) continue;
        m_pictureDownload = StartRoutine(DownloadImageForAdvert(advert));
        return;
    }
}

Routine QVHouseAdManager::DownloadImageForAdvert(QVHouseAdPtr advert) {
    co_await AdvertCache::GetLocalImage(advert, LogName);
    if (advert->image) co_return;

    co_await AdvertCache::DownloadImageToAdvert(advert, "Image Download error: ");
    if (advert->image) {
        AdvertImageDownloaded(advert->slotId);
    } else {
        // The pause keeps this routine running, and Update starts no other picture until it ends.
        co_await Seconds(AdvertCache::RetryPauseSeconds);
    }
}

// The result refers to an entry of m_AdSlots, which the end of a feed download clears, so callers
// should not hold on to it.
QVHouseAdSlot& QVHouseAdManager::GetAdsWithSlotID(std::string_view slot) {
    const auto known = std::ranges::find(m_AdSlots, slot, &QVHouseAdSlot::Name);
    if (known != m_AdSlots.end()) return *known;

    QVHouseAdSlot& built = m_AdSlots.emplace_back();
    built.Name = slot;
    for (const QVHouseAdPtr& advert : m_AdvertList) {
        if (!BelongsTo(*advert, slot)) continue;
        if (advert->defaultAd) {
            built.DefaultAdvert = advert;
        } else {
            built.AddAdvert(advert);
        }
    }
    // Puts the advert that comes last in the list first in the rotation.
    built.Reverse();
    return built;
}

QVHouseAdPtr QVHouseAdManager::GetAdvertAtSlot(std::string_view slot, bool allowNullImage) const {
    if (m_AdvertList.empty()) return nullptr;
    for (const QVHouseAdPtr& advert : m_AdvertList) {
        if (!BelongsTo(*advert, slot)) continue;
        // Only the first match in list order counts. If it has no picture and the caller needs
        // one, the answer is null and later matches are not tried.
        if (advert->image || allowNullImage) return advert;
        Log::Debug("QVHouseAdManager: QVHouseAd slot found for id '{}' but no image has downloaded yet.", slot);
        return nullptr;
    }
    Log::Debug("QVHouseManager: Failed to find a matching QVHouseAd slot for Id '{}'.", slot);
    return nullptr;
}

} // namespace tobbin
