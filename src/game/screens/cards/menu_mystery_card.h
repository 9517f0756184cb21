#pragma once

#include "game/progression/rewards/card_rewards.h"
#include "game/ui/i_menu.h"

#include <array>

namespace tobbin {

/// Deals three cards face down, and pays the one that the player turns over.
class MenuMysteryCard : public IMenu {
public:
    struct MysteryCard {
        /// The pictures that a card can show. The last six are tokens, in the order of Tokens::TokenType.
        enum class Face {
            Coins,
            ManyCoins,
            Gems,
            Keys,
            HeadStart,
            ScoreBoost,
            Boards,
            Mirelle,
            Pindle,
            Tarquel,
            MirelleBike,
            PindleBike,
            TarquelBike,
            Count,
        };

        /// Shows a reward and pays it.
        void SetSpriteAndTextForReward(const CardRewards& cardReward, ui::Text& reward);
        /// Draws a token, adds it and shows it.
        void GetTokenType(CardRewardsManager& manager, ui::Text& reward);
        void ShowFace(Face face);

        Ref<Object> Card; ///< Plays "Show", "Rotate" and "Hide". Its parent is what slides.
        std::array<Ref<Object>, static_cast<int>(Face::Count)> Faces;
        Ref<ui::Text> amount;
    };

    /// A token has completed a character, who is revealed when the screen is left.
    static inline bool UnlockedCharacter = false;
    static inline Tokens::TokenType UnlockedCharacterType = Tokens::TokenType::MIRELLE;

    void Show() override;
    void OnBackButtonPressed() override;
    void CardButton1OnClick() { CardClicked(0); }
    void CardButton2OnClick() { CardClicked(1); }
    void CardButton3OnClick() { CardClicked(2); }
    void TapToContinueOnClick() { BackButtonOnClick(); }
    void BackButtonOnClick();

    std::array<MysteryCard, 3> Cards;
    Ref<Animation> Starburst;
    Ref<ui::Button> TapToContinue;
    Ref<Object> Holder, ChooseACard, YouWon;
    Ref<ui::Text> PrizeText;
    Vec3 CenterCardPosition;
    bool isAnimating = false;
    bool canClick = false;

protected:
    void OnCreate() override;

private:
    void ResetForAnimation();
    Routine AnimatedShow();
    Routine ShowCards();
    void CardClicked(int picked);
    Routine AnimatedHide();

    std::unique_ptr<CardRewardsManager> cardRewardsManager;
    std::array<Vec3, 3> initialCardPositions;
};

} // namespace tobbin
