/*
 * Loads advert pictures from a cache folder or from the network and gives them to the adverts as
 * textures. Both ways decode through ReadInBackground and make the texture afterwards in the
 * waiting routine. A download is stored under the same name that GetLocalImage looks for.
 */
#include "game/online/feeds/advert_cache.h"

#include "engine/render/texture.h"
#include "game/foundation/net/http_wait.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/log.h"

#include <future>

namespace tobbin {
namespace {

constexpr std::size_t MaxFeedBytes = 256 << 10;
constexpr std::size_t MaxPictureBytes = 2 << 20;
constexpr std::size_t MaxSlotIdLength = 100;
constexpr int SmallestPictureSide = 21;
constexpr int LargestPictureSide = 1024;

// Slot id "abc" with update time 7 gives "abc7.png", so a new update time misses the old file and
// leads to a new download.
std::filesystem::path PicturePath(const QVHouseAd& advert) {
    return AdvertCache::PathOf(fmt::format("{}{}.png", advert.slotId, advert.updateTime));
}

struct Picture {
    Bitmap bitmap;
    std::string png;
};

std::optional<Picture> ReadPicture(const std::string& bytes) {
    auto bitmap = DecodeBitmap(bytes, LargestPictureSide);
    if (!bitmap) return std::nullopt;
    // Bytes that are already PNG are kept as they came. Other formats are encoded again, so that
    // the file matches its ending.
    std::string png = bytes.starts_with("\x89PNG") ? bytes : EncodePng(*bitmap);
    return Picture{std::move(*bitmap), std::move(png)};
}

/// A large picture takes many frames to read, so a thread of its own does it.
Routine ReadInBackground(std::string bytes, std::optional<Picture>* picture) {
    // The thread owns the bytes. Waiting for zero seconds only asks whether it is done, so the
    // game goes on drawing; the result is written through the pointer, which must stay valid until
    // then.
    auto reading = std::async(std::launch::async, ReadPicture, std::move(bytes));
    while (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame{};
    *picture = reading.get();
}

} // namespace

std::filesystem::path AdvertCache::PathOf(std::string_view fileName) {
    return Files::Resolve("HouseAds") / fileName;
}

std::string AdvertCache::FeedAddress(std::string_view path) {
    return Config().feedHost.empty() ? "" : Config().feedHost + std::string(path);
}

HttpCall AdvertCache::RequestFeed(std::string address) {
    return Http::Send({.url = std::move(address), .maxBytes = MaxFeedBytes});
}

bool AdvertCache::IsSafeSlotId(std::string_view slotId) {
    // The unsigned type matters: with a signed char, the bytes of accented letters would be
    // negative, count as control characters and have the id refused.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return slotId.size() <= MaxSlotIdLength && slotId.find("..") == std::string_view::npos &&
           std::ranges::none_of(slotId, isForbidden);
}

Routine AdvertCache::GetLocalImage(QVHouseAdPtr advert, std::string_view owner) {
    auto bytes = Files::Read(PicturePath(*advert));
    if (!bytes) co_return;

    std::optional<Picture> picture;
    co_await ReadInBackground(std::move(*bytes), &picture);
    // The shorter side decides: 300 by 20 is refused, 21 by 21 is accepted.
    if (picture && std::min(picture->bitmap.width, picture->bitmap.height) >= SmallestPictureSide) {
        advert->image = Texture::FromBitmap(std::move(picture->bitmap));
    } else {
        Log::Error("{}.GetLocalImage() - Error loading image: {}", owner, PicturePath(*advert).string());
    }
}

Routine AdvertCache::DownloadImageToAdvert(QVHouseAdPtr advert, std::string_view failure) {
    const HttpCall call = Http::Send({.url = advert->imageURL, .maxBytes = MaxPictureBytes});
    co_await Answered(call);
    if (!call->Succeeded()) {
        Log::Error("{}{}", failure, call->error);
        co_return;
    }

    std::optional<Picture> picture;
    co_await ReadInBackground(call->body, &picture);
    if (!picture) {
        Log::Error("{}the answer is not a picture, or is too large", failure);
        co_return;
    }
    Files::Write(PicturePath(*advert), picture->png);
    advert->image = Texture::FromBitmap(std::move(picture->bitmap));
}

} // namespace tobbin
