/*
 * Runs the game one frame at a time and keeps the run's pause and quit flags. RunFrame settles a
 * pending pause first; if paused it only redraws and lets the platform save, otherwise it moves
 * the clock, takes input, runs the component steps, draws and then destroys what is doomed. The
 * flags live in one LoopState, while the clock and the screen size are statics of Time and Screen,
 * written here through friendship.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_router.h"
#include "platform/platform.h"

namespace tobbin {

namespace {

struct LoopState {
    bool wantsPause = false;
    // Lags behind wantsPause until the scene has started, so an early request is kept.
    bool isPaused = false;
    bool isSilenced = false;
    bool hasGui = false; ///< The last frame built an immediate-mode GUI.
    bool quitRequested = false;
    bool hasQuit = false;
};

constinit LoopState loop;

void KeepSoundInStep() {
    const bool silent = loop.isPaused || Engine::IsSuspended();
    // The exchange stores the new state and yields the old, so Audio hears of changes only. A
    // paused frame returns before the call in RunFrame, which is why ApplyPause calls this too.
    if (std::exchange(loop.isSilenced, silent) != silent) Audio::SetSuspended(silent);
}

void BuildGui() {
    loop.hasGui = Lifecycle::AnyoneUses(Lifecycle::Step::Gui);
    if (!loop.hasGui) return;
    Gui::BeginFrame();
    Lifecycle::Run(Lifecycle::Step::Gui);
    Gui::EndFrame();
}

} // namespace

void Engine::Start() {
    loop = {};
    Time::s_delta = Time::s_realDelta = 0;
    Time::s_now = Time::s_realNow = 0;
    Time::s_frameCount = 0;
    Time::s_scale = 1;
}

void Engine::Stop() {
    // Objects go first, while the resources, sound and renderer they may use still exist.
    Lifecycle::DestroyScene(true);
    Scenes::Reset();
    Sky::Set(nullptr);
    Resources::Clear();
    Input::Reset();
    ui::TouchRouter::Reset();
    Gui::Stop();
    Audio::Stop();
    Renderer::Stop();
}

void Engine::Resize(int width, int height) {
    const Vec2 before = Screen::Size();
    // Screen::Aspect divides by the height, so a 0 x 0 window is stored as 1 x 1.
    Screen::s_width = std::max(width, 1);
    Screen::s_height = std::max(height, 1);
    if (Screen::Size() != before) ui::Canvas::InvalidateLayout();
}

void Engine::RunFrame(float realSeconds, bool draw) {
    ApplyPause();
    if (loop.isPaused) {
        Input::ReleaseAll();
        if (draw) Redraw();
        Platform::KeepSaving(realSeconds);
        Platform::EndFrame();
        return;
    }

    AdvanceTime(realSeconds);
    Input::BeginFrame();
    Platform::BeginFrame(realSeconds);
    Lifecycle::RunStarts();
    ui::TouchRouter::Dispatch();
    if (!IsSuspended()) {
        // hasGui still describes the previous frame here, since this frame's GUI is built after
        // the scene is drawn.
        if (!loop.hasGui || !Gui::WantsMouse()) Physics::PickWithMouse();
        Physics::ReportContacts();
    }
    Lifecycle::RunStarts();
    Lifecycle::Run(Lifecycle::Step::Update);
    Routines::ResumeDue();
    Lifecycle::RunStarts();
    Lifecycle::Run(Lifecycle::Step::Animate);
    Lifecycle::Run(Lifecycle::Step::LateUpdate);
    KeepSoundInStep();
    Audio::Advance(realSeconds);

    ui::Canvas::UpdateLayout();
    if (draw) Renderer::DrawFrame();
    BuildGui();
    if (draw) FinishPicture();

    Routines::ResumeAtFrameEnd();
    Lifecycle::DestroyDoomed();
    Scenes::MarkStarted();
    Scenes::AdvanceLoad();
    Platform::EndFrame();
}

void Engine::Redraw() {
    ui::Canvas::UpdateLayout();
    Renderer::DrawFrame();
    FinishPicture();
}

void Engine::FinishPicture() {
    if (loop.hasGui) Gui::Draw();
    Renderer::Present();
}

Bitmap Engine::Capture() {
    Redraw();
    return Renderer::ReadFrame();
}

void Engine::SetPaused(bool paused) {
    loop.wantsPause = paused;
    ApplyPause();
}

bool Engine::IsPaused() {
    return loop.isPaused;
}

void Engine::SuspendFor(Object& overlay) {
    Lifecycle::Overlay() = overlay;
    Input::ReleaseAll();
}

void Engine::Resume() {
    Lifecycle::Overlay() = nullptr;
}

// Derived from the overlay, with no flag of its own, so losing the overlay ends the suspension
// just as Resume does.
bool Engine::IsSuspended() {
    return static_cast<bool>(Lifecycle::Overlay());
}

void Engine::RequestQuit() {
    loop.quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return loop.quitRequested;
}

void Engine::RunQuitHandlers() {
    // Set before the handlers run, so a call from inside one does nothing and IsQuitting is
    // already true for them.
    if (!std::exchange(loop.hasQuit, true)) RunSaveHandlers();
}

bool Engine::IsQuitting() {
    return loop.hasQuit;
}

void Engine::RunSaveHandlers() {
    // A scene that never started has loaded nothing, and would save its blank state over the player's.
    if (Scenes::HasStarted()) Lifecycle::NotifyQuit();
}

// With a scale of 0.5, a hitch of 0.2 s is clamped to 0.05 s real and gives 0.025 s of game time.
// Under an overlay the delta is the full 0.05 s and Now does not move.
void Engine::AdvanceTime(float realSeconds) {
    ++Time::s_frameCount;
    Time::s_realDelta = std::clamp(realSeconds, 0.0f, Time::MaxDelta);
    Time::s_realNow += Time::s_realDelta;
    // An overlay runs in real time while the game's own clock stands still.
    Time::s_delta = Time::s_realDelta * (IsSuspended() ? 1 : Time::s_scale);
    if (!IsSuspended()) Time::s_now += Time::s_delta;
}

void Engine::ApplyPause() {
    // A pause and a resume that both come before the scene starts cancel out, and nobody is
    // notified.
    if (loop.wantsPause == loop.isPaused || !Scenes::HasStarted()) return;
    loop.isPaused = loop.wantsPause;
    Input::ReleaseAll();
    KeepSoundInStep();
    Lifecycle::NotifyPause(loop.isPaused);
    Platform::EndFrame();
}

} // namespace tobbin
