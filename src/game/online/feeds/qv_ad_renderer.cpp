/*
 * Takes an advert from the shared manager each time the tile is enabled and keeps it for the next
 * tap. SetAdvert stores it even when its picture has not loaded, so a tap can open the advertised
 * game while the tile still has its earlier look.
 */
#include "game/online/feeds/qv_ad_renderer.h"

#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/online/feeds/qv_house_ad_manager.h"
#include "game/online/plugin_interface.h"
#include "game/online/store_page.h"
#include "platform/services/analytics.h"

namespace tobbin {

void QVAdRenderer::Start() {
    if (!clickItem) clickItem = Self().Get<ui::Button>();
    clickItem->onClick.Add(this, &QVAdRenderer::Click);
}

void QVAdRenderer::OnEnable() {
    QVHouseAdManager& manager = *QVHouseAdManager::Instance();
    const QVHouseAdPtr next = manager.GetAdFromSlot(slotName);
    // An advert for this very game is passed over by asking the slot for another. A null one goes
    // through to SetAdvert, which then leaves the picture alone.
    const bool isForThisGame = next && !next->adURL.empty() && next->adURL == PluginInterface::GetPackageName();
    SetAdvert(isForThisGame ? manager.GetAdFromSlot(slotName) : next);
}

void QVAdRenderer::SetAdvert(QVHouseAdPtr newAdvert) {
    advert = std::move(newAdvert);
    if (!advert || !advert->image) return;
    picture->sprite = Sprite::FromTexture(advert->image);
    picture->SetEnabled(true);
}

void QVAdRenderer::Click() {
    if (!advert) return StorePage::Open(defaultLocationAndroid);
    Analytics::LogEvent("houseads", "clicked", advert->slotId);
    advert->AdvertPressed();
}

} // namespace tobbin
