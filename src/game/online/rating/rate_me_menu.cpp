/*
 * Runs the rating prompt at the end of a run, from the chest behind it to the death screen. The
 * buttons lead to handlers that first check IsAwaitingAnswer, so one prompt takes one answer. Each
 * answer then closes the prompt through LeaveToDeathScreen, at once or after the thanks have been
 * shown.
 */
#include "game/online/rating/rate_me_menu.h"

#include "engine/core/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/online/store_page.h"
#include "game/progression/chests/chest_manager.h"
#include "game/screens/chests/menu_chests.h"
#include "game/ui/n_menu_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace tobbin {
namespace {

// Ratings of 1 to 3 get the thanks popup; 4 and above open the store page.
constexpr int FewestStarsForStore = 4;
constexpr float ThanksSeconds = 3;

void ReportTutorialStep() {
    // Reports only while the number of deaths equals the remote value: with 3 set there, an answer
    // after the second or fourth death is not logged.
    if (RemoteConfig::GetInt("ChestTutorialDeath") != PlayerData::TimesDied) return;
    Analytics::LogEvent("menu_tutorials", "step", "RateMe");
}

} // namespace

void RateMeMenu::Start() {
    Yes->onClick.Add(this, &RateMeMenu::YesBttnClicked);
    No->onClick.Add(this, &RateMeMenu::NoBttnClicked);
    ConfirmBttn->onClick.Add(this, &RateMeMenu::ConfirmRating);
    backButton->onClick.Add(this, &RateMeMenu::BackButtonOnClick);
}

void RateMeMenu::Update() {
    // Parent is tested first, so the press is not taken from others while the prompt is closed.
    if (Parent->IsActiveSelf() && Input::TakePress(Key::Escape)) BackButtonOnClick();
}

void RateMeMenu::ShowRateMeChest() {
    Analytics::SetCurrentScreen("Rate_Me", "ChestOpening_RateMe");
    GameAudioController::PlayStar();
    ChestManager& chests = *ChestManager::instance;
    // The manager is told which chest is opening before the menu opens it, and the panel comes
    // last so that it joins a chest already on show.
    chests.CurrentOpeningChest = chests.RateMeChest;
    NMenuManager::Manager->m_ChestMenu->OpenChest(chests.RateMeChest);
    ShowRateMePanel();
}

void RateMeMenu::ShowRateMePanel() {
    Analytics::SetCurrentScreen("Rate_Me", "RateMeMenu");
    Parent->SetActive(true);
}

void RateMeMenu::SetRating(int rate) {
    GameAudioController::PlayStandardUIClick();
    Rating = rate;
    // Stars count from 0, so a rating of 3 fills 0, 1 and 2 and empties the rest. Picking again
    // redraws them all.
    for (int star = 0; star < std::ssize(Stars); ++star) Stars[star]->sprite = star < rate ? FilledStar : EmptyStar;
    ConfirmBttn->SetInteractable(true);
}

void RateMeMenu::ConfirmRating() {
    if (!IsAwaitingAnswer()) return;
    if (Rating < FewestStarsForStore) {
        GameAudioController::PlayMenuBack();
        StartRoutine(CloseFeedbackPopup());
    } else {
        GameAudioController::PlayMenuForward();
        StorePage::OpenOwn();
        LeaveToDeathScreen();
    }
    Analytics::LogEvent("Rate_Me", "Confirm", fmt::format("{} stars", Rating));
}

// Hiding the rating popup makes IsAwaitingAnswer false, so Back and further answers do nothing
// during the three seconds. The popups are swapped back only after the prompt has closed, which
// readies it for next time without showing the question again.
Routine RateMeMenu::CloseFeedbackPopup() {
    RateMePopup->SetActive(false);
    FeedbackPopup->SetActive(true);
    co_await Seconds(ThanksSeconds);
    LeaveToDeathScreen();
    FeedbackPopup->SetActive(false);
    RateMePopup->SetActive(true);
}

void RateMeMenu::YesBttnClicked() {
    if (!IsAwaitingAnswer()) return;
    ReportTutorialStep();
    GameAudioController::PlayMenuForward();
    StorePage::OpenOwn();
    LeaveToDeathScreen();
    Analytics::LogEvent("Rate_Me", "Click", "Yes");
}

void RateMeMenu::NoBttnClicked() {
    if (!IsAwaitingAnswer()) return;
    ReportTutorialStep();
    GameAudioController::PlayMenuBack();
    LeaveToDeathScreen();
    Analytics::LogEvent("Rate_Me", "Click", "No");
}

void RateMeMenu::BackButtonOnClick() {
    if (IsAwaitingAnswer()) LeaveToDeathScreen();
}

bool RateMeMenu::IsAwaitingAnswer() const {
    // Looks at the whole hierarchy, so the popup does not count as open when an object above it is
    // inactive.
    return RateMePopup->IsActiveInHierarchy();
}

void RateMeMenu::LeaveToDeathScreen() {
    Parent->SetActive(false);
    // The death menu is told whether this run brought a mystery box or Santa has been unlocked.
    NMenuManager::Manager->OnDeathMenuShow(GameData::GotMysteryBoxThisRun || GameData::UnlockedSanta);
}

} // namespace tobbin
