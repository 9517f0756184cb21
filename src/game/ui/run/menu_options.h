#pragma once

#include "game/ui/i_menu.h"

#include <string>

namespace tobbin {

/// The settings overlay. It shows beside the stack, never on it.
class MenuOptions : public IMenu {
public:
    /// Escapes text for an address, with "%20" for a space.
    static std::string MyEscapeURL(std::string_view url);

    void Show() override;
    void StartCameraTransition() override;
    Routine AnimatedHide(std::function<void()> finishAction);

    void CloseButtonClicked();
    void Music_OnToggle();
    void Sound_OnToggle();
    void FPS_OnToggle();
    void Notifications_OnToggle(bool isOn);
    void OnMusicSliderChanged(float volume);
    void PrivacyOnClick();
    void TosOnClick();
    void ContactOnClick();
    void ConsentClick();
    void FacebookLoginOnClick();

    Ref<Object> FPS; ///< The frame-rate counter; it is on while active.
    Ref<ui::Button> CloseButton, MusicToggle, FPSToggle, SoundToggle, PrivacyPolicyUI, TosUI, ConsentUI;
    Ref<ui::Text> VersionNumberText, MusicDescription, SoundDescription, FPSDescription;
    Ref<ui::Image> music, sound, fps;
    SpritePtr musicMuted, musicNonMuted, soundMuted, soundNonMuted;
    SpritePtr fpsMuted, fpsNonMuted; ///< For the counter on, and off.

protected:
    void Start() override;
    void Update() override;

private:
    void ShowSwitches();
};

} // namespace tobbin
