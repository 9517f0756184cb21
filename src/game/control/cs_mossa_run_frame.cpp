// The main controller: the step of each frame, and the camera.
#include "game/control/cs_mossa_run.h"

#include "engine/animation/tween.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "game/control/game_data.h"
#include "game/editor/re_main.h"
#include "game/player/game_player.h"
#include "game/world/cells/st_cell.h"
#include "game/world/coins/game_coin_manager.h"
#include "game/world/obstacles/kx_trash_dumper_manager.h"
#include "game/world/track/kx_segment_manager.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

constexpr Vec3 HighCameraOffset{0, 1.25f, -3};
constexpr Vec3 LowCameraOffset{0, -0.5f, 0};
// Share of the remaining gap closed at each call. From a height of 1.25 towards -0.5 the first
// steps give 1.075, then 0.9175, so the move starts fast and settles slowly.
constexpr float CameraEasePerFrame = 0.1f;
constexpr float FlyingTiltSpeed = 3;

// Plain substring match that respects case: one of the words anywhere in the tile's name is
// enough.
bool NameHasAny(const stCell& cell, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return cell.TileName().find(word) != word.npos; });
}

/// Whether the player is under a roof, or about to be. Only a tile's name tells.
bool NeedsLowCamera() {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    const CellPtr next = cell ? cell->GetNextCell() : nullptr;
    // Without a next cell, or a definition on both cells, the camera stays high. The test of next
    // also covers a null current cell, so the dereferences below are sound.
    if (GameData::GameState != GameState::Playing || !next || !next->TileDefinition || !cell->TileDefinition) {
        return false;
    }
    const auto isRoofed = [](const stCell& each) { return NameHasAny(each, {"Tunnel", "Subway", "Future: Park"}); };
    // The next cell counts only for the roofed names, which starts the descent one cell early. The
    // other names matter only once the player stands on the tile, and "Resurect" must match the
    // whole name.
    return isRoofed(*cell) || isRoofed(*next) || cell->TileName() == "Resurect" ||
           NameHasAny(*cell, {"Arctic: Inner 7", "Transition"});
}

void PlaceCamera(const CutsceneCameraTransform& pose) {
    Object& camera = Camera::Main()->Self();
    // A tween still running from ApplyCameraTransform would go on moving the camera away from the
    // pose set below, so both are stopped first.
    if (const auto moving = camera.Get<TweenPosition>()) moving->SetEnabled(false);
    if (const auto turning = camera.Get<TweenRotation>()) turning->SetEnabled(false);
    camera.SetPosition(pose.CamPosition);
    camera.SetEulerAngles(pose.CamRotation);
}

} // namespace

void csMossaRun::Update() {
    // A lambda rather than a stored flag, so each use below reads the player's state as it is at
    // that moment, even after StepRun.
    const auto isFlying = [this] { return m_GamePlayer->currentPlayerState == PlayerState::Flying; };

    if (REMain::IsInTestingMode && Input::WasPressed(Key::Equals)) REMain::ReturnToEditor();
    if (isFlying()) CheckFlyingCoins();
    EaseCameraOffset();
    KXSegmentManager::Update();

    // Copied before the key is read, so a toggle reaches GameData on the next frame.
    GameData::IsInvincible = IsInvincible;
    if (Input::WasPressed(Key::KeypadEnter)) IsInvincible = !IsInvincible;

    if (GameData::GameState == GameState::Playing) {
        if (isFlying()) ClearTrackUnderFlight();
        // A pause stops only this step; clearing under flight and the check for new cells still
        // run.
        if (!GameData::IsPaused) StepRun();
        CreateNewCellsIfNeeded(false);
    }
    // Written on every frame, so a tilt speed set on the player elsewhere lasts no longer than the
    // next Update.
    m_GamePlayer->TiltSpeed = isFlying() ? FlyingTiltSpeed : GameConstants::TiltSpeed;
}

void csMossaRun::CheckFlyingCoins() {
    CellPtr cell = GameData::PlayerCurrentCell;
    // Covers the player's cell and the two after it (ahead 0, 1 and 2), stopping early where the
    // track ends.
    for (int ahead = 0; cell && ahead <= 2; ++ahead, cell = cell->GetNextCell()) {
        m_GamePlayer->CheckFlyingCoins(m_GamePlayer->PlayerTransform->Position(), cell);
    }
}

void csMossaRun::EaseCameraOffset() {
    // Each of these cases leaves CameraPosOffset at its last value instead of returning it to a
    // default.
    if (m_GamePlayer->onScaffold || reviveCameraBlock || RemoteConfig::GetInt("CameraPerspective") != 1) return;
    CameraPosOffset = Lerp(CameraPosOffset, NeedsLowCamera() ? LowCameraOffset : HighCameraOffset, CameraEasePerFrame);
}

void csMossaRun::ClearTrackUnderFlight() {
    RemoveNearbyObstacles();
    const CellPtr ahead = GameData::PlayerCurrentCell ? GameData::PlayerCurrentCell->CellAhead(2) : nullptr;
    if (!ahead) return;
    // Each coin is handed back while still last in the list and dropped from it afterwards, until
    // the list is empty.
    for (; !ahead->m_Coins.empty(); ahead->m_Coins.pop_back()) {
        GameCoinManager::RecycleCoin(ahead->m_Coins.back(), CoinDestroyReason::RECYCLING_TILE);
    }
}

void csMossaRun::StepRun() {
    // Grows only here, so time spent paused or outside a run does not count towards the next
    // power-up.
    timeSincePowerupSpawned += Time::Delta();
    m_GamePlayer->OnUpdate();
    // The size is read again on each pass, so cells appended by an update are stepped in the same
    // frame.
    for (std::size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->OnUpdate();
    KXTrashDumperManager::OnUpdate();
}

void csMossaRun::ApplyCameraTransform(const CutsceneCameraTransform& trans, float time) {
    Object& camera = Camera::Main()->Self();
    TweenPosition::Begin(camera, time, trans.CamPosition, Ease::Out);
    TweenRotation::Begin(camera, time, Euler(trans.CamRotation), Ease::Out);
}

void csMossaRun::ApplyInstantCameraTransform(const CutsceneCameraTransform& trans, bool useRoutine) {
    if (useRoutine) {
        StartRoutine(LateCameraMove(trans));
        return;
    }
    PlaceCamera(trans);
    Camera::Main()->fieldOfView = trans.CamFOV;
}

// The pose is taken by value because the routine resumes after the caller has returned, when a
// reference could dangle.
Routine csMossaRun::LateCameraMove(CutsceneCameraTransform trans) {
    co_await EndOfFrame{};
    PlaceCamera(trans);
}

} // namespace tobbin
