/*
 * Hands out the adverts of a slot in turn and leads a tapped one to its store page.
 */
#include "game/online/feeds/qv_house_ad.h"

#include "game/online/native/qv_android_interface.h"
#include "game/online/store_page.h"
#include "platform/log.h"

#include <algorithm>

namespace tobbin {

void QVHouseAd::AdvertPressed() const {
    QVHouseAdInterface::OpenHouseAdUrl(adURL, slotId);
}

void QVHouseAdSlot::Reverse() {
    std::ranges::reverse(m_AdList);
}

QVHouseAdPtr QVHouseAdSlot::GetNextAdvert() {
    if (m_AdList.empty()) {
        Log::Debug("QVHouseAdSlot: Advert list was empty");
        return nullptr;
    }
    // The index is checked before use and not after the increment. With three adverts it runs 0,
    // 1, 2, then 3 wraps to 0; a fourth added while it stands at 3 is handed out next.
    if (m_CurrentIndex >= m_AdList.size()) m_CurrentIndex = 0;
    return m_AdList[m_CurrentIndex++];
}

void QVHouseAdInterface::OpenHouseAdUrl(std::string_view urlLink, std::string_view fromSlotId) {
    Log::Debug("Open advert: {} {} {}", urlLink, QVAppConstants::appReferralName, fromSlotId);
    StorePage::Open(urlLink);
}

void QVHouseAdInterface::OpenMoreGamesPage() {
    QVAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace();
}

} // namespace tobbin
