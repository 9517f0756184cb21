#pragma once

#include "engine/prelude.h"

namespace tobbin {

/// Pages a scroll view back and forth between its sections, giving way to the player's own scrolling.
class AutoScroll : public Component {
public:
    void ScrollView_OnScroll();

    Ref<ui::ScrollView> scrollView;
    int NumberOfScrollSections = 1;
    float TimeToScroll = 0.5f; ///< Seconds.
    float TimeBetweenScrolls = 3;
    int CurrentScrollSection = 0;

protected:
    void Start() override;
    void Update() override;

private:
    // From 0 at the left or top, to 1.
    float Fraction() const;
    void SetFraction(float fraction);

    int scrollPlus = 1;
    float timeSinceScroll = 0;
    float prevScrollSection = 0;
    float scrollTime = 1; ///< Of the move under way.
};

} // namespace tobbin
