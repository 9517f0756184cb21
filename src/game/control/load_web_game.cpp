/*
 * Shows a timed loading bar before the real load begins. Start hides the spinners, empties the bar
 * and starts Load, which pops the loader in, awaits FillLoadingBar, shows the spinners and only
 * then asks for the scene. The bar therefore measures time, not loading progress: about 7 seconds
 * pass before the load starts.
 */
#include "game/control/load_web_game.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "game/foundation/drawing_settings.h"
#include "game/foundation/qv_utility.h"
#include "game/ui/widgets/button_event_handler.h"

namespace tobbin {
namespace {

constexpr Vec2 BackgroundSize{650, 570};
constexpr float SpinnerSpeed = 6; ///< Degrees a second.
constexpr float PopInSeconds = 0.75f;
constexpr float BarSeconds = 6;

} // namespace

void LoadWebGame::Start() {
    ShowSpinners(false);
    if (PortalButton) PortalButton->onTouchUpInside.Add(*this, &LoadWebGame::OnPortalClick);
    loadingBar->SetFillAmount(0);
    FitBackground();
    Screen::TargetFrameRate = 60;
    // Nearly zero, so the loader stays unseen until Load scales it up.
    LoaderParent->SetLocalScale(0.0001f);
    StartRoutine(Load());
}

void LoadWebGame::Update() {
    loadingRotationSpriteOne->Rotate({0, 0, SpinnerSpeed * Time::Delta()});
    loadingRotationSpriteTwo->Rotate({0, 0, -SpinnerSpeed * Time::Delta()});
}

Routine LoadWebGame::Load() {
    co_await Seconds(0.25f);
    QVUtility::TweenScaleEaseInOut(LoaderParent, PopInSeconds, Vec3(1));
    // The tween runs by itself, so its length is waited out here.
    co_await Seconds(PopInSeconds);
    co_await FillLoadingBar(BarSeconds);
    ShowSpinners(true);
    Scenes::SetBackgroundLoadingPriority(Scenes::LoadingPriority::Low);
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync("Demo");
    const Until loaded{[load] { return load->progress >= 1; }};
    co_await loaded;
}

Routine LoadWebGame::FillLoadingBar(float barLoadingTime) {
    for (float elapsed = 0; elapsed < barLoadingTime;) {
        co_await NextFrame{};
        elapsed += Time::Delta();
        loadingBar->SetFillAmount(elapsed / barLoadingTime);
    }
    // The last frame can overshoot, as 6.02 of 6 seconds does, so the fill is set to exactly 1.
    // This also fills the bar when the time given is 0.
    loadingBar->SetFillAmount(1);
}

void LoadWebGame::FitBackground() {
    DrawingSettings::DetectDimensions();
    Vec2 size = BackgroundSize * DrawingSettings::WidthMultiplier;
    // Width is tried first: at a multiplier of 2 the image is 1140 high, so a screen 1200 high
    // takes the height multiplier instead.
    if (size.y < Screen::Size().y) size = BackgroundSize * DrawingSettings::HeightMultiplier;
    backgroundTexture->SetLocalScale(Vec3(size, 1));
}

void LoadWebGame::ShowSpinners(bool shown) {
    for (const Ref<Object>& part : {loadingLabel, loadingRotationSpriteOne, loadingRotationSpriteTwo}) {
        part->SetActive(shown);
    }
}

} // namespace tobbin
