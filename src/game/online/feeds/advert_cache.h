#pragma once

#include "engine/routine/routine.h"
#include "game/online/feeds/qv_house_ad.h"
#include "platform/http.h"

#include <filesystem>
#include <string_view>

namespace tobbin {

/// The folder where the two feeds keep their texts and pictures, and the limits on what a feed may bring.
/// `owner` is the name that a feed's lines in the log begin with.
class AdvertCache {
public:
    static constexpr std::size_t MaxAdverts = 64;
    static constexpr float RetryPauseSeconds = 1;

    static std::filesystem::path PathOf(std::string_view fileName);

    /// The feed host with that path; empty when no host is configured.
    static std::string FeedAddress(std::string_view path);
    static HttpCall RequestFeed(std::string address);

    /// A slot id names its picture's file, so one that could lead out of the folder is refused with its advert.
    static bool IsSafeSlotId(std::string_view slotId);

    /// Null when there is none, or it is broken or tiny.
    static TexturePtr GetLocalImage(const QVHouseAd& advert, std::string_view owner);

    /// Gives the advert its picture, from the cache or else from its address. It stays without one on a failure.
    static Routine FetchImage(QVHouseAdPtr advert, std::string_view owner);
};

} // namespace tobbin
