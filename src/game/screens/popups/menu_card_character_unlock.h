#pragma once

#include "game/progression/rewards/tokens.h"
#include "game/ui/i_menu.h"

#include <array>

namespace tobbin {

/// Reveals the character or board that a full set of tokens has unlocked.
class MenuCardCharacterUnlock : public IMenu {
public:
    Ref<ui::Button> TapToContinue;
    Ref<Object> CharacterHolder;
    Ref<ui::Text> UnlockedName;
    Ref<Object> Confetti;
    Ref<Object> Starburst; ///< With the clips "Start" and "Spin".

    /// By kind of token: the position of its character or board in the model registry.
    std::array<int, 7> characterToShow{};
    bool isBike = false; ///< A board is revealed, not a character.

    /// Says what the next showing reveals.
    void SetCharacter(Tokens::TokenType unlocked);
    void SetCharacter(int unlocked) { SetCharacter(static_cast<Tokens::TokenType>(unlocked)); }

    void Show() override;
    void OnBackButtonPressed() override { TapToContinueOnClick(); }

    /// Returns to the screen on which the last token was won.
    void TapToContinueOnClick();

protected:
    void OnCreate() override;

private:
    void ShowModel();
    Routine FadeInMusic();

    Ref<Object> m_PlayerObject;
    Tokens::TokenType m_unlocked = Tokens::TokenType::SANTA;
};

} // namespace tobbin
