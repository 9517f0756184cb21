/*
 * Each widget polls its source every frame. The balance and the banner margin are written only
 * when they differ from what is shown, and the frame rate once a sample is complete, so a quiet
 * frame leaves label and layout alone.
 */
#include "game/ui/widgets/live_widgets.h"

#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/text/text.h"

namespace tobbin {

void BalanceLabel::Update() {
    const int balance = Wallet::Balance(m_currency);
    if (balance == m_shown) return;
    m_shown = balance;
    Self().Get<ui::Text>()->SetText(FormatN0(balance));
}

void AboveBanner::LateUpdate() {
    ui::RectTransform& rect = ui::RectOf(*this);
    const float bottom = csMossaRun::PaddedBannerHeight();
    if (std::abs(rect.OffsetMin().y - bottom) > 0.01f) rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

void FrameRateLabel::Update() {
    constexpr float SampleSeconds = 0.5f;
    ++m_frames;
    m_seconds += Time::RealDelta();
    if (m_seconds < SampleSeconds) return;
    // Averaged over the sample: 30 frames in 0.5 seconds give 60.
    Self().Get<ui::Text>()->SetText(fmt::format("{:.0f} FPS", static_cast<float>(m_frames) / m_seconds));
    m_seconds = 0;
    m_frames = 0;
}

} // namespace tobbin
