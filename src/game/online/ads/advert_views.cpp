/*
 * Draws the built-in adverts: a rotation of tips, a banner strip, and a full-screen view that
 * suspends the engine while it is open. That view counts real seconds towards its reward and, on
 * closing, tells its listeners whether enough had passed.
 */
#include "game/online/ads/advert_views.h"

#include "engine/core/input.h"
#include "engine/engine.h"
#include "engine/ui/ui.h"

namespace tobbin {

void TipCarousel::Update() {
    m_secondsShown += Time::RealDelta();
    if (m_secondsShown >= secondsPerTip) ShowNext();
}

void TipCarousel::ShowNext() {
    // The remainder wraps the growing counter round, so `tips` must hold at least one entry.
    const Tip& tip = tips.at(s_next++ % tips.size());
    icon->sprite = tip.icon;
    title->SetText(tip.title);
    text->SetText(tip.text);
    m_secondsShown = 0;
}

float BannerView::HeightInPixels() const {
    return strip->SizeDelta().y * Self().Get<ui::Canvas>()->ScaleFactor();
}

void FullScreenAdView::OnEnable() {
    Engine::SuspendFor(Self());
    ShowProgress();
}

void FullScreenAdView::Update() {
    m_secondsShown += Time::RealDelta();
    ShowProgress();
    if (Input::TakePress(Key::Escape)) Close();
}

void FullScreenAdView::ShowProgress() {
    if (rewardSeconds <= 0) return;
    progress->SetFillAmount(m_secondsShown / rewardSeconds);
    secondsLeft->SetText(fmt::format("Reward in {:.0f}", std::ceil(rewardSeconds - m_secondsShown)));
    whileWatching->SetActive(!IsRewardEarned());
    onceEarned->SetActive(IsRewardEarned());
}

void FullScreenAdView::Close() {
    // A repeated call stops here, so the engine is resumed and onClosed raised just once.
    if (Self().IsBeingDestroyed()) return;
    Self().Destroy();
    Engine::Resume();
    onClosed(IsRewardEarned());
}

} // namespace tobbin
