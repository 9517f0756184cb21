/*
 * Moves a scroll view on by one section whenever it has been left alone for TimeBetweenScrolls.
 * Update picks the next section and glides there from wherever the view stands, and a reported
 * scroll restarts the wait.
 */
#include "game/ui/widgets/auto_scroll.h"

#include "engine/ui/controls.h"

namespace tobbin {

void AutoScroll::Start() {
    SetFraction(0);
    scrollView->onValueChanged.Add(this, [this](Vec2) { ScrollView_OnScroll(); });
    timeSinceScroll = Time::Now();
}

void AutoScroll::ScrollView_OnScroll() {
    timeSinceScroll = Time::Now();
    // A value of 1 means no glide is under way, so this drops the current one.
    scrollTime = 1;
}

void AutoScroll::Update() {
    if (Time::Now() - timeSinceScroll >= TimeBetweenScrolls) {
        timeSinceScroll = Time::Now();
        prevScrollSection = Fraction();
        scrollTime = 0;
        CurrentScrollSection += scrollPlus;
        // Turns back at either end: with 3 sections the stops run 0, 1, 2, 3, 2, 1, 0.
        if (CurrentScrollSection == NumberOfScrollSections) scrollPlus = -1;
        if (CurrentScrollSection == 0) scrollPlus = 1;
    }
    if (scrollTime >= 1) return;
    scrollTime += Time::Delta() / TimeToScroll;
    SetFraction(Lerp(prevScrollSection,
                     static_cast<float>(CurrentScrollSection) / static_cast<float>(NumberOfScrollSections),
                     scrollTime));
}

float AutoScroll::Fraction() const {
    const Vec2 position = scrollView->NormalizedPosition();
    // Vertical positions are flipped so that a fraction of 0 means the top; SetFraction must flip
    // them the same way.
    return scrollView->horizontal ? position.x : 1 - position.y;
}

void AutoScroll::SetFraction(float fraction) {
    if (scrollView->horizontal) {
        scrollView->SetHorizontalPosition(fraction);
    } else {
        scrollView->SetVerticalPosition(1 - fraction);
    }
}

} // namespace tobbin
