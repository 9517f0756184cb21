#pragma once

#include "game/progression/rewards/tokens.h"
#include "game/ui/i_menu.h"

#include <array>
#include <functional>
#include <memory>

namespace tobbin {

class CardRewardsManager;
class Tween;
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

        /// Pays one token, and names it in `prizeText`. A token that completes its set is noted in the statics below.
        static void GetTokenType(CardRewardsManager& manager, ui::Text& prizeText);
    };

    static inline bool UnlockedCharacter = false; ///< Since the screen was last shown.
    static inline Tokens::TokenType UnlockedCharacterType{};

    MenuWheelSpin();
    ~MenuWheelSpin() override;

    MysteryCard Prize;
    Ref<ui::Button> TapToContinue, TapToSpin;
    Ref<ui::Text> CoinAmount, GemAmount, KeyAmount, PrizeText, TapToSpinText;
    Ref<Object> Confetti1, Confetti2;
    Ref<Object> ChooseACard, YouWon; ///< For a layout with cards to pick; the wheel has none.
    Ref<Object> spinner;
    Ref<Tween> PointerFlick;   ///< Played as each sector passes.
    Ref<Object> PrizeShowcase; ///< Drawn over the winner box for as long as that is up.
    Ref<ui::Image> ShowcasedPrize;
    bool fromDeath = false; ///< Leaving goes back to the death screen.

    void Show() override;
    void Hide() override;

    /// Writes the balances and draws new pictures for the wheel. The winner box calls it as it closes.
    void UpdateUI();

    // Each closes an overlay if one is up, and otherwise leaves. A wheel that is turning goes on to its prize.
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void BackButtonPressed() { BackButtonOnClick(); }
    void TapToContinueOnClick() { BackButtonOnClick(); }

    /// Asks for the video that pays for a spin.
    void TapToSpinOnClick();

    /// Swaps `ChooseACard` for `YouWon`, and celebrates.
    void CardClicked();

    /// Calls `finishAction` once the screen has had time to come in.
    Routine AnimatedShow(std::function<void()> finishAction);

    /// Started by the video flow once the video has been watched.
    Routine Spin();

protected:
    void OnCreate() override;

private:
    /// Turns five times and then `distance` degrees more, slowing towards the end, and announces the prize.
    Routine RotateCentreSpinner(float distance);
    void FlickPointer();
    void AnnouncePrize();
    /// Throws the confetti, a frame after the win.
    Routine DelayedExit();
    Routine AnimatedHide();
    void ShowPrize(bool shown);

    std::unique_ptr<CardRewardsManager> m_cardRewardsManager;
    RoutineHandle m_turning, m_leaving;
};

} // namespace tobbin
