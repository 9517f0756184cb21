#pragma once

#include "engine/resources/handles.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tobbin {

/// An advert for another of the maker's games.
struct QVHouseAd {
    bool HD = false;
    bool active = false; ///< Only an active advert's picture is downloaded.
    bool defaultAd = false;
    int updateTime = 0; ///< Its version.
    float x = 0, y = 0;
    std::string slotId;
    std::string adURL; ///< The advertised game's package id.
    std::string imageURL;
    TexturePtr image; ///< Null until loaded.

    void AdvertPressed() const;
};
using QVHouseAdPtr = std::shared_ptr<QVHouseAd>;

/// The adverts of one place in the game, handed out in turn.
class QVHouseAdSlot {
public:
    void AddAdvert(QVHouseAdPtr advert) { m_AdList.push_back(std::move(advert)); }
    void Reverse();

    /// Null when it has none. The default advert is not in the rotation.
    QVHouseAdPtr GetNextAdvert();

    std::string Name;
    QVHouseAdPtr DefaultAdvert;

private:
    std::vector<QVHouseAdPtr> m_AdList;
    std::size_t m_CurrentIndex = 0;
};

/// Where a tapped advert leads.
class QVHouseAdInterface {
public:
    /// Opens the store page of a package id.
    static void OpenHouseAdUrl(std::string_view urlLink, std::string_view fromSlotId);
    static void OpenMoreGamesPage();
};

} // namespace tobbin
