/*
 * Finds out the player's region, then settles by age, region and answer whether adverts may be
 * personalised, and has them created. Start begins a once-a-second poll whose answer reaches two
 * static flags through ReadLocation. Until that answer is in, Update does nothing; afterwards it
 * calls Decide on each frame in which the player is not on the move, as long as advert creation
 * has not begun. Decide may open the form instead, and a later frame then picks up the answer that
 * its buttons stored.
 */
#include "game/online/consent/qv_consent_form.h"

#include "engine/ui/controls.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/net/http_wait.h"
#include "game/online/plugin_interface.h"
#include "game/player/game_player.h"
#include "game/ui/n_menu_manager.h"
#include "game/ui/run/menu_resurrection.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/services/analytics.h"

namespace tobbin {
namespace {

constexpr std::size_t MaxAnswerBytes = 256 << 10;

/// A form that opened now would cover a track that goes on moving.
bool IsPlayerOnTheMove() {
    const PlayerState state = csMossaRun::Instance->m_GamePlayer->currentPlayerState;
    if (state == PlayerState::Running || state == PlayerState::Flying || state == PlayerState::Grinding) return true;
    // While the revive menu's panel shows, the track stands still although the game state is still
    // Playing, so the form may open then.
    return GameData::GameState == GameState::Playing && !NMenuManager::Manager->GetResMenu()->IsPanelShowing();
}

} // namespace

bool QVConsentForm::IsShowing() {
    return s_form && s_form->IsPanelShowing();
}

void QVConsentForm::OnCreate() {
    s_form = this;
}

void QVConsentForm::Start() {
    YesButton->onClick.Add(this, &QVConsentForm::YesOnClick);
    YesButton2->onClick.Add(this, &QVConsentForm::YesOnClick);
    NoButton->onClick.Add(this, &QVConsentForm::NoOnClick);
    StartRoutine(PeriodicallyTryGettingEEALocation());
}

Routine QVConsentForm::PeriodicallyTryGettingEEALocation() {
    while (!downloadedEEALocation) {
        // The check is not awaited, so a slow answer does not hold up the next try.
        if (Device::IsOnline()) StartRoutine(CheckIsInEEAOrUnknown());
        co_await Seconds(1);
    }
}

Routine QVConsentForm::CheckIsInEEAOrUnknown() {
    // Without a consent host the advert provider looks the region up, and ReadLocation serves as
    // its callback.
    if (Config().consentHost.empty()) {
        PluginInterface::GoogleAdsInstance()->Provider().LookUpConsentLocation(ReadLocation);
        co_return;
    }
    const HttpCall call =
        Http::Send({.url = Config().consentHost + "/getconfig/pubvendors", .maxBytes = MaxAnswerBytes});
    co_await Answered(call);
    if (call->Succeeded()) ReadLocation(call->body);
}

void QVConsentForm::ReadLocation(std::string_view json) {
    const JsonNode answer = JsonNode::TryParse(json);
    // Anything but a JSON object leaves both flags alone, so the polling goes on.
    if (!answer.IsObject()) return;
    isInEEAOrUnknown = answer["is_request_in_eea_or_unknown"].AsBool();
    downloadedEEALocation = true;
}

void QVConsentForm::Update() {
    using Status = PluginInterface::GoogleAds::CreationStatus;
    if (!downloadedEEALocation || PluginInterface::GoogleAdsInstance()->AdsCreated != Status::NotCreated) return;
    if (!IsPlayerOnTheMove()) Decide();
}

void QVConsentForm::Decide() {
    const csMossaRun& game = *csMossaRun::Instance;
    // Until an age is picked no adverts are created, and the next frames come back here.
    if (!game.hasPickedAge) {
        if (!isInEEAOrUnknown) SetPersonalisedAdsStatus(personalisedAdsAllowed);
        return;
    }

    // At 12 the answer is no, wherever the player is. At 13 it is yes outside the region, while
    // inside it the form opens and creation waits for a tap.
    if (game.PlayersAge < AgeOfConsent) {
        SetPersonalisedAdsStatus(false);
    } else if (!isInEEAOrUnknown) {
        SetPersonalisedAdsStatus(true);
    } else if (!hasPickedConsentManually) {
        return ShowConsentForm();
    }
    PluginInterface::GoogleAdsInstance()->Create();
}

void QVConsentForm::SetPersonalisedAdsStatus(bool areAllowed) {
    hasPickedConsent = true;
    if (personalisedAdsAllowed != areAllowed) Log::Debug("BQ_ADVERT: GDPR SET = {}", areAllowed ? "True" : "False");
    personalisedAdsAllowed = areAllowed;

    // The optional starts empty, which differs from both true and false, so the first decision is
    // reported. Decide may repeat the same one every frame, and those repeats are not.
    if (std::exchange(m_reportedStatus, areAllowed) != areAllowed) {
        Analytics::LogEvent("gdpr_acceptance", "acceptance", areAllowed ? "yes" : "no");
    }
    PluginInterface::GoogleAdsInstance()->Provider().SetPartnerConsent(areAllowed);
}

void QVConsentForm::ShowConsentForm() {
    if (!hasPickedConsentManually && isInEEAOrUnknown && !IsPanelShowing()) NMenuManager::Manager->DisplayConsentForm();
}

void QVConsentForm::Answer(bool areAllowed) {
    GameAudioController::PlayStandardUIClick();
    SetPersonalisedAdsStatus(areAllowed);
    // With this flag set Decide goes straight to Create and leaves the stored answer as it is.
    hasPickedConsentManually = true;
    NMenuManager::Manager->HideConsentForm();
}

void QVConsentForm::Show() {
    Panel->SetActive(true);
}

} // namespace tobbin
