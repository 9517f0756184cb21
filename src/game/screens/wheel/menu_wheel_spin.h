#pragma once

#include "game/ui/i_menu.h"

#include <array>
#include <memory>

namespace tobbin {

class CardRewardsManager;
struct CardRewards;

/// The prize wheel. A spin costs a video; its prize is drawn and stored before the wheel moves.
class MenuWheelSpin : public IMenu {
public:
    /// In the order in which they reach the pointer; each spans 45 degrees.
    enum Sector { Orange, Red, Purple, Blue, LighBlue, LightGreen, Green, Yellow, SectorCount };

    /// The pictures on the wheel.
    struct MysteryCard {
        struct Segment {
            Ref<ui::Image> picture;
            Ref<ui::Text> label;
        };

        std::array<Segment, SectorCount> Segments;
        SpritePtr CoinsSprite1, CoinsSprite2, GemsSprite, GoldBar, HelicopterSprite, Scoreboost, HelmetSprite;

        /// Fills every segment with a prize that could be won.
        void AssignSpritesEverywhere();

        /// Pays the reward, names it in `prizeText`, and shows it on a sector of its rarity, which is returned.
        Sector SetSpriteAndTextForReward(const CardRewards& cardReward, ui::Text& prizeText);

        /// Pays one token, and names it in `prizeText`. True when that completes its character or board.
        static bool GetTokenType(CardRewardsManager& manager, ui::Text& prizeText);
    };

    MenuWheelSpin();
    ~MenuWheelSpin() override;

    MysteryCard Prize;
    Ref<ui::Button> TapToContinue, TapToSpin;
    Ref<ui::Text> CoinAmount, GemAmount, KeyAmount, PrizeText, TapToSpinText;
    Ref<Object> Confetti1, Confetti2;
    Ref<Object> ChooseACard, YouWon;
    Ref<Object> spinner;
    bool fromDeath = false; ///< Leaving goes back to the death screen.

    void Show() override;
    void OnBackButtonPressed() override;
    void UpdateUI();
    void TapToSpinOnClick();
    void BackButtonOnClick();
    void CardClicked();

    /// Started by the video flow once the video has been watched.
    Routine Spin();

protected:
    void OnCreate() override;

private:
    Routine RotateCentreSpinner(float distance);
    void AnnouncePrize();
    Routine DelayedExit();
    Routine AnimatedHide();
    void ShowPrize(bool shown);

    std::unique_ptr<CardRewardsManager> m_cardRewardsManager;
    RoutineHandle m_turning, m_leaving;
};

} // namespace tobbin
