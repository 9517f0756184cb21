/*
 * Keeps the HUD of a run up to date and handles pausing and resuming. Show sets up the counters
 * and picks between boost and pause buttons by distance; Update then polls the game state each
 * frame while the panel is visible. Coins and the multiplier are refreshed on request instead.
 * WaitForPauseResume counts down and makes the button choice again before it lets the game play
 * on.
 */
#include "game/ui/hud/menu_play.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/editor/re_main.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/qv_utility.h"
#include "game/foundation/text/text.h"
#include "game/online/plugin_interface.h"
#include "game/player/game_player.h"
#include "game/ui/chest_slots.h"
#include "game/ui/n_menu_manager.h"
#include "game/world/cells/st_cell.h"
#include "game/world/track/qv_tile.h"
#include "platform/services/analytics.h"

// Counters, and pausing.
namespace tobbin {
namespace {

/// Metres at the start of a run for which the boosts are on offer in place of the pause button.
constexpr int BoostOfferDistance = 20;

GamePlayer& Player() {
    return *GamePlayer::m_GamePlayer;
}

} // namespace

void MenuPlay::Start() {
    PauseButton->onClick.Add(this, &MenuPlay::PauseButtonOnClick);
    HoverboardBtn->onClick.Add(this, &MenuPlay::ActivateHoverboard);
    for (PowerupFill& bar : PowerupFills) bar.Setup();
    SetShown(CurrentTile, REMain::IsInTestingMode);
}

void MenuPlay::Show() {
    IMenu::Show();
    ApplyBeginnerSlowdown();
    ResetNotifications();
    UpdateCoinDisplay();
    UpdateMultiplier();
    NumberOfBoardsText->SetText(std::to_string(GameData::HelmetQuantity()));
    if (GameData::GameState == GameState::Playing) {
        // At 25 metres the pause button is asked for; at 5 metres the boosts are, provided the
        // tutorial is done. Otherwise neither is.
        if (GameData::DistanceThisRun >= BoostOfferDistance) {
            ShowPause();
        } else if (PlayerData::CompletedTutorial) {
            ShowPowerups();
        }
    }
    SetShown(HoverboardBtn, false);
}

/// A player who keeps crashing at once gets a slightly slower game each time.
void MenuPlay::ApplyBeginnerSlowdown() {
    constexpr int EarlyCrashesAllowed = 6;
    constexpr float Step = 0.033f, LastScaleToLower = 0.835f, Rounding = 1e-4f;

    const int earlyCrashes = Player().timesDiedEarly;
    // Up to six early crashes put the game back to full speed, which also undoes an earlier
    // slowdown.
    if (earlyCrashes <= EarlyCrashesAllowed) {
        Time::SetScale(1);
        return;
    }
    Analytics::LogEvent("Died", fmt::format("{} Times", earlyCrashes), "Slowed Down Time");
    // Each call past the limit takes off one step: 1, 0.967, 0.934 and so on to 0.835, then once
    // more to 0.802, where it stops. The tolerance lets that last step happen even if repeated
    // subtraction lands a hair under 0.835.
    if (Time::Scale() >= LastScaleToLower - Rounding) Time::SetScale(Time::Scale() - Step);
}

void MenuPlay::Update() {
    if (!Panel->IsActiveInHierarchy()) return;
    QVBanner& banner = PluginInterface::GoogleAdsInstance()->Banner;
    // Tested every frame, so a banner that appears in the middle of a run is taken down too.
    if (banner.isBannerShowing) banner.Hide();

    UpdateTestLabel();
    ShowHeldChests({Chest1, Chest2, Chest3});
    UpdateBoostCaptions();
    MultiplierScoreBoost->SetActive(GameData::IsScoreBoosting);
    NotificationObject->SetActive(static_cast<bool>(m_notificationCycle));
    UpdatePowerups();
    ScoreText->SetText(FormatN0(GameData::ScoreThisRun));
    UpdateTutorial();
    // Comes last in the frame, so nothing earlier in Update can leave the boost buttons on for a
    // player who has yet to die once.
    if (PlayerData::TimesDied < 1) {
        Powerup1.PowerupButtonObject->SetActive(false);
        Powerup2.PowerupButtonObject->SetActive(false);
    }
}

void MenuPlay::UpdateTestLabel() {
    const std::string* tile = CurrentTileName();
    if (!tile || !CurrentTile->IsLive()) return;
    const PlayerState state = Player().currentPlayerState;
    // In any other state the label keeps its last text.
    if (state != PlayerState::Running && state != PlayerState::Grinding && state != PlayerState::Flying) return;
    const float speed = REMain::IsInTestingMode ? REMain::TestingSpeed : GameData::PlayerRunSpeed;
    CurrentTile->SetText(fmt::format("{}\nCurrent Run Speed: {}", *tile, FormatNumber(speed)));
}

// Update doesn't call this, so code that changes the coins or chest cards must do so for the HUD
// to follow.
void MenuPlay::UpdateCoinDisplay() {
    CoinText->SetText(FormatN0(GameData::CoinsCollectedOnRun));
    ChavsText->SetText(fmt::format("{} / 10", PlayerData::CurrentChestCards.Get()));
}

void MenuPlay::UpdateMultiplier() {
    ScoreMultiplierText->SetText(fmt::format("x{}", GameData::ScoreMultiplier()));
}

// The pointer leads into the tile definition and is no copy, so use it at once and don't keep it.
const std::string* MenuPlay::CurrentTileName() const {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    return cell && cell->TileDefinition ? &cell->TileDefinition->Name : nullptr;
}

// Having no cell counts as not pausable, and so does a tile with "Tutorial" anywhere in its name.
bool MenuPlay::IsOnPausableTile() const {
    const CellPtr& cell = GameData::PlayerCurrentCell;
    return cell && cell->TileName().find("Tutorial") == std::string_view::npos;
}

bool MenuPlay::IsInterruptible() const {
    return IsPanelShowing() && Player().currentPlayerState == PlayerState::Running && IsOnPausableTile();
}

void MenuPlay::ShowPause() {
    // Returning when the button is already on makes repeated calls harmless: the letters are not
    // shown afresh. A player with no deaths gets no pause button.
    if (PauseButton->Self().IsActiveSelf() || PlayerData::TimesDied <= 0) return;
    SetShown(PauseButton, true);
    SetShown(HoverboardBtn, true);
    HidePowerups();
    PauseShowLetters();
}

void MenuPlay::HidePauseButton() {
    SetShown(PauseButton, false);
}

void MenuPlay::PauseButtonOnClick() {
    if (!IsOnPausableTile()) return;
    Analytics::LogEvent("InGameButtons", "ButtonClicked", "Pause");
    // The back button and loss of focus come through here as well, so a hidden pause button blocks
    // them too, as during the boost offer or the resume countdown.
    if (Player().currentPlayerState != PlayerState::Dead && GameData::GameState == GameState::Playing &&
        PauseButton->Self().IsActiveInHierarchy()) {
        NMenuManager::Manager->DisplayPauseMenu();
    }
}

void MenuPlay::OnBackButtonPressed() {
    if (IsPanelShowing()) PauseButtonOnClick();
}

void MenuPlay::OnAppFocus(bool focused) {
    if (!focused && IsInterruptible()) PauseButtonOnClick();
}

// Goes straight to the pause menu, so unlike loss of focus it works while the pause button is
// hidden.
void MenuPlay::OnAppPause(bool) {
    if (IsInterruptible()) NMenuManager::Manager->DisplayPauseMenu();
}

// Each number stays for 0.7 seconds, shrinking from triple to normal size in the first 0.6, so the
// count takes about 2.1 seconds in all.
Routine MenuPlay::WaitForPauseResume() {
    constexpr float SecondsEach = 0.7f, ShrinkSeconds = 0.6f, StartScale = 3;
    HidePauseButton();
    Object& label = ResumeCountdownLabel->Self();
    label.SetActive(true);
    for (int count = 3; count >= 1; --count) {
        ResumeCountdownLabel->SetText(std::to_string(count));
        GameAudioController::PlayCountdown();
        label.SetLocalScale(StartScale);
        QVUtility::TweenScaleEaseInOut(label, ShrinkSeconds, Vec3(1));
        co_await Seconds(SecondsEach);
    }
    GameAudioController::PlayCountdownGo();
    label.SetActive(false);

    // Sets the button directly and not through ShowPause, so the board button and the letters are
    // left alone.
    if (GameData::DistanceThisRun >= BoostOfferDistance && IsOnPausableTile()) {
        SetShown(PauseButton, true);
        HidePowerups();
    } else if (PlayerData::CompletedTutorial) {
        ShowPowerups();
    }
    // Only now does the state return to Playing; until then PauseButtonOnClick refuses to pause.
    // The sounds resume after it.
    GameData::GameState = GameState::Playing;
    AudioManager::Manager->ResumeAll();
    csMossaRun::Instance->PauseObstacleAudio(false);
}

} // namespace tobbin
