#pragma once

#include "game/ui/i_menu.h"

#include <vector>

namespace tobbin {

/// Celebrates a new best score, on the way to the death screen.
class MenuHighScore : public IMenu {
public:
    void Show() override;
    void OnBackButtonPressed() override { TapToContinueOnClick(); }
    void TapToContinueOnClick();

    Ref<ui::Button> TapToContinue;
    Ref<ui::Text> HighScore;
    Ref<Object> CharacterHolder;

private:
    Routine ScaleForward();
    Routine FadeInMusic();

    Ref<Object> m_PlayerObject; ///< Carries the run's board.
};

/// Keeps the best score written on some labels.
class ScoreboardScore : public Component {
public:
    std::vector<Ref<ui::Text>> texts;

protected:
    void Update() override;
};

} // namespace tobbin
