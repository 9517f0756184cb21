#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

/// Asks for a rating at the end of a run, over the opening of a free chest. Every way out leads to the death screen.
class RateMeMenu : public Component {
public:
    void ShowRateMeMenu() { ShowRateMeChest(); }
    void ShowRateMeChest();
    void ShowRateMePanel();

    /// From 1 to the number of stars.
    void SetRating(int rate);

    /// A high rating opens the store page; a low one is thanked for.
    void ConfirmRating();

    /// Straight to the store page, with no stars given.
    void YesBttnClicked();
    void NoBttnClicked();
    void BackButtonOnClick();

    Ref<Object> Parent; ///< Active while the prompt is open.
    Ref<Object> RateMePopup;
    Ref<Object> FeedbackPopup;
    Ref<ui::Button> Yes, No, ConfirmBttn, backButton;
    SpritePtr FilledStar, EmptyStar;
    std::vector<Ref<ui::Image>> Stars;
    int Rating = 0;

protected:
    void Start() override;
    void Update() override;

private:
    Routine CloseFeedbackPopup();
    bool IsAwaitingAnswer() const;
    void LeaveToDeathScreen();
};

} // namespace tobbin
