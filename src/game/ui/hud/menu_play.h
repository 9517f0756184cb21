#pragma once

#include "game/ui/hud/word_row.h"
#include "game/ui/i_menu.h"

#include <deque>
#include <string>
#include <vector>

namespace tobbin {

enum class PlayerState;
enum class PowerUpType;

/// The HUD of a run: counters, power-up bars, the boost, board and pause buttons, tutorial prompts and notifications.
class MenuPlay : public IMenu {
public:
    static constexpr int BoostPrice = 500;

    /// One of the two boost buttons offered at the start of a run.
    struct Powerup {
        Ref<Object> PowerupButtonObject;
        Ref<ui::Button> PowerupButton;
        Ref<Object> SuperBoost; ///< Its icon.
    };

    /// A bar that empties while one power-up lasts.
    class PowerupFill {
    public:
        /// Ends every bar of the HUD.
        static void Reset();

        void Setup() { EndPowerup(); }
        void StartAnimation(float length, PowerUpType type); ///< Takes a free bar into use, for so many seconds.
        void ShowPowerup(float length, PowerUpType type);    ///< Refills a bar in use.
        void Advance(float seconds);
        void EndPowerup();

        bool IsActive() const { return m_active; }
        bool Shows(PowerUpType type) const { return m_active && currentPowerupType == type; }
        PowerUpType GetPowerupType() const { return currentPowerupType; }

        // For a bar drawn by `Animator` in place of a fill.
        void ResetAnim(float length);
        void EndAnim();
        void AnimationCompleted() { EndPowerup(); }

        Ref<Object> Holder;
        Ref<ui::Image> PowerupFillImage;
        Ref<Object> CoinMultiplier, Magnet, ScoreMutliplier, DoubleJump, Helmet;
        Ref<tobbin::Animator> Animator;

    private:
        void ShowIcon();

        bool m_active = false;
        PowerUpType currentPowerupType{};
        float baseTime = 0; ///< Seconds.
        float curTime = 0;
    };

    void Show() override;
    void OnBackButtonPressed() override;
    void Reset() { startedShowGlide = false; }

    void UpdateCoinDisplay();
    void UpdateMultiplier();

    // Pausing.
    void ShowPause(); ///< Trades the boost buttons for the pause button.
    void HidePauseButton();
    void PauseButtonOnClick();
    Routine WaitForPauseResume(); ///< Counts 3, 2, 1 and lets the run go on.

    // Boosts and boards.
    bool PowerupsActive() const; ///< Whether the boost buttons are on offer.
    void SuperBoostButtonOnClick();
    void ScoreBoostButtonOnClick();
    void ActivateHoverboard();
    void ShowRocketPowerupButton(); ///< The super boost's button, bare and unbound.

    /// Starts the type's bar, or refills it. With every bar taken by other types, nothing shows.
    void ActivatePowerup(PowerUpType type, float length);
    void DeactivatePowerup(PowerUpType type);

    // Notifications and the daily word.
    void ShowNotification(std::string_view title, std::string_view description);
    void DisplayLetterNotification();
    void PauseShowLetters();

    // The run reports on its glider and rocket, which need no meter or prompt on this HUD.
    void UpdateGliderDisplay(PlayerState, float /*timeRemaining*/) {}
    void ShowGliderMeter() {}
    void HideGliderMeter() {}
    void TapGlider(PlayerState) {}
    void ShowDeathRocketTilt() {}
    void HideDeathRocketTilt() {}
    void ShowHillTutorial() {}
    void HideHillTutorial() {}
    void ShowGliderTutorial() { startedShowGlide = true; }
    void HideGliderTutorial() { startedShowGlide = false; }

    /// Drives the glider's power gauge, on a HUD that has one.
    void UpdateGliderBar(PlayerState state, float timeRemaining);

    Ref<ui::Text> ScoreText, CoinText, ScoreMultiplierText, NumberOfBoardsText;
    Ref<ui::Text> ChavsText;   ///< Chest cards held. Its parent has an Animation with the clip "Pulse".
    Ref<ui::Text> CurrentTile; ///< Shown in the editor's test runs.
    Ref<ui::Image> Chest1, Chest2, Chest3;
    Ref<Object> MultiplierScoreBoost;
    Ref<Object> NewChestCollected;
    Ref<ui::Button> PauseButton, HoverboardBtn;
    Ref<ui::Text> ResumeCountdownLabel;
    Ref<Object> GliderGauge, MaxBoostText;

    Powerup Powerup1, Powerup2; ///< The super boost and the score boost.
    Ref<ui::Text> SuperBoostAmount, ScoreBoostAmount;
    Ref<ui::Text> SuperBoostBttnText, ScoreBoostBttnText;
    Ref<ui::Image> SuperBoostBttnImage, ScoreBoostBttnImage; ///< The coin beside a price.
    std::vector<PowerupFill> PowerupFills;

    Ref<Object> tutorial;
    Ref<ui::Text> tutorialText;
    Ref<Object> TutorialLeftArrow, TutorialRightArrow, TutorialUpArrow, TutorialDownArrow, FingerTap;

    Ref<Object> NotificationObject;
    Ref<ui::Text> NotificationTitle, NotificationDescription;
    Vec3 NotificationDropDownPos{-25, 410, 0.2f};
    Vec3 OrigNotificationPos{-25, 570, 0.2f};

    Ref<Object> WoDBack, WoDFront, PauseWoDBack, PauseWoDFront;
    TemplatePtr LetterTemplate; ///< Its root carries a ui::Text.
    Color WoDBackColour, WoDFrontColour;

protected:
    void Start() override;
    void Update() override;
    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;

private:
    struct Notification {
        std::string Title, Description;
        std::string Word; ///< Shown in place of the description, when there is one.
        int LettersFound = 0;
    };

    const std::string* CurrentTileName() const; ///< Null while the player is on no tile.
    bool IsOnPausableTile() const;
    bool IsInterruptible() const;
    void ApplyBeginnerSlowdown();
    void UpdateTestLabel();

    void ShowPowerups();
    void HidePowerups();
    void UpdateBoostCaptions();
    void UpdatePowerups();

    void UpdateTutorial();
    void RestoreTileName();
    void ShowTutorialEnd();
    void ShowTutorialPanel(bool shown, Ref<Object> arrow = nullptr);
    void ShowTilePrompt(std::string_view tile, int variant);
    void ShowHoverboardPrompt(int variant);

    void ResetNotifications();
    void Notify(Notification notification);
    void ShowLetters(const Notification& notification);
    Routine ShowQueuedNotifications();

    std::deque<Notification> notificationQueue;
    RoutineHandle m_notificationCycle;
    RoutineHandle m_hidingPowerups;
    WordRow lettersBack, lettersFront, PauselettersFront;
    float endTutorialTime = 2;
    bool startedShowGlide = false;
};

} // namespace tobbin
