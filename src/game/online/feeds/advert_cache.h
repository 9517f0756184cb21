#pragma once

#include "engine/routine/routine.h"
#include "game/online/feeds/qv_house_ad.h"
#include "platform/http.h"

#include <filesystem>
#include <string_view>

namespace tobbin {

/// The folder where the two feeds keep their texts and pictures, and the limits on what a feed may bring.
class AdvertCache {
public:
    static constexpr std::size_t MaxAdverts = 64;
    static constexpr float DownloadDelaySeconds = 2; ///< Between wanting a feed and asking for it.
    static constexpr float RetryPauseSeconds = 1;

    static std::filesystem::path PathOf(std::string_view fileName);

    /// The feed host with that path; empty when no host is configured.
    static std::string FeedAddress(std::string_view path);
    static HttpCall RequestFeed(std::string address);

    /// A slot id names its picture's file, so one that could lead out of the folder is refused with its advert.
    static bool IsSafeSlotId(std::string_view slotId);

    /// Gives the advert its cached picture, unless there is none or it is broken, tiny or huge. `owner` begins the
    /// line that says so in the log.
    static Routine GetLocalImage(QVHouseAdPtr advert, std::string_view owner);

    /// Gives the advert the picture at its address, and keeps a copy. On a failure it stays without one, and the log
    /// has `failure` and the reason.
    static Routine DownloadImageToAdvert(QVHouseAdPtr advert, std::string_view failure);
};

} // namespace tobbin
