#include "game/online/feeds/advert_cache.h"

#include "engine/render/texture.h"
#include "game/foundation/net/http_wait.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tobbin {
namespace {

constexpr std::size_t MaxFeedBytes = 256 << 10;
constexpr std::size_t MaxPictureBytes = 2 << 20;
constexpr std::size_t MaxSlotIdLength = 100;
constexpr int SmallestPictureSide = 21;

std::filesystem::path PicturePath(const QVHouseAd& advert) {
    return AdvertCache::PathOf(fmt::format("{}{}.png", advert.slotId, advert.updateTime));
}

bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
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
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return slotId.size() <= MaxSlotIdLength && slotId.find("..") == std::string_view::npos &&
           std::ranges::none_of(slotId, isForbidden);
}

TexturePtr AdvertCache::GetLocalImage(const QVHouseAd& advert, std::string_view owner) {
    const auto bytes = Files::Read(PicturePath(advert));
    if (!bytes) return nullptr;
    auto bitmap = DecodeBitmap(*bytes);
    if (bitmap && std::min(bitmap->width, bitmap->height) >= SmallestPictureSide) {
        return Texture::FromBitmap(std::move(*bitmap));
    }
    Log::Error("{}.GetLocalImage() - Error loading image: {}", owner, PicturePath(advert).string());
    return nullptr;
}

Routine AdvertCache::FetchImage(QVHouseAdPtr advert, std::string_view owner) {
    advert->image = GetLocalImage(*advert, owner);
    if (advert->image) co_return;

    const HttpCall call = Http::Send({.url = advert->imageURL, .maxBytes = MaxPictureBytes});
    co_await Answered(call);
    auto bitmap = call->Succeeded() ? DecodeBitmap(call->body) : std::nullopt;
    if (!bitmap) {
        Log::Error("Image Download error: {}", call->Succeeded() ? "the answer is not a picture" : call->error);
        co_return;
    }
    Files::Write(PicturePath(*advert), IsPng(call->body) ? call->body : EncodePng(*bitmap));
    advert->image = Texture::FromBitmap(std::move(*bitmap));
}

} // namespace tobbin
