#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// Offers a revive after a crash, for keys or a video, until a countdown runs out.
class MenuResurrection : public IMenu {
public:
    static constexpr float TIME_ALLOWED = 3; ///< Seconds.

    /// In keys: it doubles with each revive bought in a run.
    static int RevivePrice(int revivesBought);

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ButtonSaveMeOnClick();
    void ButtonVideoOnClick();
    void ButtonTutorialOnClick(); ///< Revives for nothing.
    void TapToSkipOnClick();
    void VideoWatched(); ///< Revives, if the video was the one asked for here.

    /// Declines: on to the death screen, by way of an interstitial when one is due.
    void BackButtonOnClick();

    Routine AnimatedHide(std::function<void()> finishAction);
    Routine ResumeGame(); ///< At the end of the frame.

    Ref<Object> SaveMePanel;
    Ref<Object> LoadingAd;      ///< Shows in place of the offer while an interstitial opens.
    Ref<ui::Text> GemsCostText; ///< The price, in keys.
    Ref<ui::Text> CurrentGems;  ///< The keys held.
    Ref<ui::Image> TimerFill;
    Ref<ui::Button> ButtonSaveMe, ButtonVideo, TapToSkip;
    SpritePtr payableSprite, unpayableSprite; ///< The key button's looks, with and without keys enough.

protected:
    void Start() override;
    void Update() override;

private:
    Routine Countdown();
    Routine PayWithKeys();
    Routine ReviveForFree();
    Routine BlockCamera();
    void HandOver(); ///< Gives the run back to the player.
    void ShowInterstitial();
    void DisableLoadAdPanel(); ///< Trades the offer for `LoadingAd`, and opens the advert over it.

    RoutineHandle m_countdown, m_cameraBlock;
    int resurrectionCost = 1;
    float timeInCountdown = 0;
    bool m_Showing = false;   ///< The offer is open.
    bool m_Animating = false; ///< The offer is still coming in; a decline pressed now counts once it is in.
};

} // namespace tobbin
