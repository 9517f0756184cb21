#pragma once

#include "engine/prelude.h"
#include "game/online/feeds/qv_house_ad.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// Downloads and caches the XML feed of house adverts and their pictures, and hands the adverts out by slot.
/// A slot takes every advert whose slot id contains its name.
class QVHouseAdManager : public Component {
public:
    static constexpr int MINUTES_BEFORE_XML_REFRESH = 60;

    struct HouseAdUrls {
        /// Empty when no feed host is configured.
        static std::string GetUrlForCurrentPlatform();
    };

    /// Made on first use; it outlives scene loads.
    static Ref<QVHouseAdManager> Instance();

    /// Loads the cache, then downloads the feed if that is forced or due.
    void GetXMLFromServer(bool force);

    /// The cached pictures follow over the next frames.
    void LoadXmlFromCache();
    bool RequiresXmlUpdate() const;

    /// A slot is put together when first asked for, and again after each download.
    QVHouseAdSlot& GetAdsWithSlotID(std::string_view slot);
    QVHouseAdPtr GetAdFromSlot(std::string_view slot) { return GetAdsWithSlotID(slot).GetNextAdvert(); }

    /// The slot's first advert, outside the rotation.
    QVHouseAdPtr GetAdvertAtSlot(std::string_view slot, bool allowNullImage = false) const;

    bool downloaded = false; ///< A download has succeeded since the game began.
    std::function<void()> OnAdsFetched;
    Event<> advertDataUpdated;
    Event<const std::string&> advertImageDownloaded; ///< With the slot id.

protected:
    void Update() override;
    virtual void AdvertDataUpdated() { advertDataUpdated(); }
    virtual void AdvertImageDownloaded(const std::string& slotId) { advertImageDownloaded(slotId); }

private:
    Routine LoadCachedPictures();
    Routine DownloadXmlFromServer();
    Routine DownloadXML(std::string xmlURL);
    Routine DownloadImageForAdvert(QVHouseAdPtr advert);
    void ParseXmlFile();
    void Merge(QVHouseAd advert);

    std::vector<QVHouseAdPtr> m_AdvertList;
    std::deque<QVHouseAdSlot> m_AdSlots;
    std::string m_XmlSrc;
    RoutineHandle m_cacheLoad;
    RoutineHandle m_feedDownload;
    RoutineHandle m_pictureDownload;
    std::size_t m_nextPicture = 0; ///< Where the search for a missing picture goes on, so that a bad one starves none.
};

} // namespace tobbin
