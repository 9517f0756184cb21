#pragma once

#include "game/ui/i_menu.h"

namespace tobbin {

/// Reveals the character or board that a full set of tokens has unlocked.
class MenuCardCharacterUnlock : public IMenu {
public:
    Ref<ui::Button> TapToContinue;
    Ref<Object> CharacterHolder;
    Ref<Object> Starburst; ///< With the clips "Start" and "Spin".

    // Positions in the model registry.
    int characterToShow = 0;
    int boardToShow = 0;

    /// Takes a Tokens::TokenType.
    void SetCharacter(int unlockedCharacterType);

    void Show() override;
    void OnBackButtonPressed() override { TapToContinueOnClick(); }
    void TapToContinueOnClick();

protected:
    void OnCreate() override;

private:
    void ShowModel();
    Routine FadeInMusic();

    Ref<Object> m_PlayerObject;
    bool m_isBike = false;
};

} // namespace tobbin
