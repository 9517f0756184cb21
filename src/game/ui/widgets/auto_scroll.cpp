#include "game/ui/widgets/auto_scroll.h"

#include "engine/ui/controls.h"

namespace tobbin {

void AutoScroll::Start() {
    SetFraction(0);
    scrollView->onDrag.Add(this, [this](const ui::Pointer&) { ScrollView_OnScroll(); });
    m_lastScrollTime = Time::Now();
}

void AutoScroll::ScrollView_OnScroll() {
    m_lastScrollTime = Time::Now();
    m_progress = 1;
}

void AutoScroll::Update() {
    if (Time::Now() - m_lastScrollTime >= TimeBetweenScrolls) {
        m_lastScrollTime = Time::Now();
        m_from = Fraction();
        m_progress = 0;
        CurrentScrollSection += m_direction;
        if (CurrentScrollSection == NumberOfScrollSections) m_direction = -1;
        if (CurrentScrollSection == 0) m_direction = 1;
    }
    if (m_progress >= 1) return;
    m_progress += Time::Delta() / TimeToScroll;
    SetFraction(Lerp(m_from, static_cast<float>(CurrentScrollSection) / static_cast<float>(NumberOfScrollSections),
                     m_progress));
}

float AutoScroll::Fraction() const {
    const Vec2 position = scrollView->NormalizedPosition();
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
