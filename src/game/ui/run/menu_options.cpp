/*
 * Runs the settings overlay: switches for music, sound and the frame-rate counter, and buttons
 * that open pages, a mail or the consent form. Start wires the buttons. The toggle handlers change
 * only the state held elsewhere, in the audio manager or the counter object, and Update redraws
 * the switches from that state on each frame the panel shows. No copy of a setting is kept here
 * that could fall out of step.
 */
#include "game/ui/run/menu_options.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/control/game_data.h"
#include "game/foundation/audio/audio_manager.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/player_data.h"
#include "game/foundation/text/text.h"
#include "game/online/consent/qv_consent_form.h"
#include "game/ui/n_menu_manager.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/services/url_opener.h"

namespace tobbin {
namespace {

void ShowSwitch(bool on, ui::Text& label, ui::Image& picture, const SpritePtr& whenOn, const SpritePtr& whenOff) {
    label.SetText(on ? "ON" : "OFF");
    picture.sprite = on ? whenOn : whenOff;
}

// All three must hold: the player is old enough to consent, the location has been fetched, and it
// is in the EEA or unknown. Until the fetch is done the button stays hidden.
bool MayChangeConsent() {
    return csMossaRun::Instance->PlayersAge >= QVConsentForm::AgeOfConsent && QVConsentForm::downloadedEEALocation &&
           QVConsentForm::isInEEAOrUnknown;
}

void OpenWithSound(const std::string& url) {
    GameAudioController::PlayMenuForward();
    UrlOpener::Open(url);
}

} // namespace

std::string MenuOptions::MyEscapeURL(std::string_view url) {
    return PercentEncode(url);
}

void MenuOptions::Start() {
    GameAudioController::SetVolume(PlayerData::Music);
    CloseButton->onClick.Add(this, &MenuOptions::CloseButtonClicked);
    MusicToggle->onClick.Add(this, &MenuOptions::Music_OnToggle);
    SoundToggle->onClick.Add(this, &MenuOptions::Sound_OnToggle);
    FPSToggle->onClick.Add(this, &MenuOptions::FPS_OnToggle);
    PrivacyPolicyUI->onClick.Add(this, &MenuOptions::PrivacyOnClick);
    TosUI->onClick.Add(this, &MenuOptions::TosOnClick);
    ConsentUI->onClick.Add(this, &MenuOptions::ConsentClick);
    VersionNumberText->SetText(fmt::format("Version {}", Device::AppVersion()));
}

void MenuOptions::Show() {
    IMenu::Show();
    ShowSwitches();
}

void MenuOptions::Update() {
    FitBannerBand();
    if (IsPanelShowing()) ShowSwitches();
}

// Labels show what is on while the audio flags say what is muted, hence the negations. The counter
// has no flag; its object being active is the setting.
void MenuOptions::ShowSwitches() {
    ShowSwitch(!AudioManager::MusicMuted, *MusicDescription, *music, musicNonMuted, musicMuted);
    ShowSwitch(!AudioManager::SFXMuted, *SoundDescription, *sound, soundNonMuted, soundMuted);
    ShowSwitch(FPS->IsActiveSelf(), *FPSDescription, *fps, fpsMuted, fpsNonMuted);
    SetShown(ConsentUI, MayChangeConsent());
}

void MenuOptions::StartCameraTransition() {
    csMossaRun::Instance->ApplyCameraTransform(CutsceneCameraTransform::KXR2_OPTIONS);
}

// The caller's finishAction runs 0.4 seconds later, not at once, so nothing may rely on it having
// run when this first yields.
Routine MenuOptions::AnimatedHide(std::function<void()> finishAction) {
    co_await Seconds(0.4);
    finishAction();
}

void MenuOptions::CloseButtonClicked() {
    GameAudioController::PlayMenuBack();
    NMenuManager::Manager->HideSettingsMenu();
}

void MenuOptions::Music_OnToggle() {
    // The click is asked for before the mute changes, here and in the sound toggle.
    GameAudioController::PlayMenuForward();
    AudioManager::Manager->MuteMusic(!AudioManager::MusicMuted);
}

void MenuOptions::Sound_OnToggle() {
    GameAudioController::PlayMenuForward();
    AudioManager::Manager->MuteSFX(!AudioManager::SFXMuted);
    // Obstacles are muted by a separate call, so it must follow MuteSFX to read the flag as that
    // call leaves it.
    csMossaRun::Instance->MuteObstacles(AudioManager::SFXMuted);
}

void MenuOptions::FPS_OnToggle() {
    FPS->SetActive(!FPS->IsActiveSelf());
}

void MenuOptions::Notifications_OnToggle(bool isOn) {
    GameAudioController::PlayMenuForward();
    GameData::NotificationsEnabled = isOn;
}

void MenuOptions::OnMusicSliderChanged(float volume) {
    GameAudioController::SetVolume(volume);
}

void MenuOptions::PrivacyOnClick() {
    OpenWithSound(Config().privacyUrl);
}

void MenuOptions::TosOnClick() {
    OpenWithSound(Config().termsUrl);
}

// Subject and body are escaped one by one, before they join the address. A space becomes "%20",
// and an "&" in a device name would otherwise end the body and begin another field.
void MenuOptions::ContactOnClick() {
    const std::string subject = fmt::format("Tobbin Run 2 (version: {})", Device::AppVersion());
    const std::string body = fmt::format("Device: {} OS: {}", Device::Info().model, Device::Info().operatingSystem);
    OpenWithSound(
        fmt::format("mailto:{}?subject={}&body={}", Config().supportEmail, MyEscapeURL(subject), MyEscapeURL(body)));
}

void MenuOptions::ConsentClick() {
    GameAudioController::PlayMenuForward();
    NMenuManager::Manager->DisplayConsentForm();
}

void MenuOptions::FacebookLoginOnClick() {
    GameAudioController::PlayMenuForward();
}

} // namespace tobbin
