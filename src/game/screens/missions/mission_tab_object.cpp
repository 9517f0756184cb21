/*
 * Shows a mission on its tab and, when that mission is finished, swaps in the next with a slide.
 * UpdateWithMission fills in the texts, stars and bar. AnimateComplete starts a routine that
 * pulses the first star, slides the tab off, calls UpdateWithMission for the next mission while
 * the tab is out of sight, and slides it back. IsAnimating links the two paths: while it is set,
 * ResetToStartPos has a routine to stop and a position to restore.
 */
#include "game/screens/missions/mission_tab_object.h"

#include "engine/ui/graphic.h"
#include "game/control/cs_mossa_run.h"
#include "game/foundation/audio/game_audio_controller.h"
#include "game/foundation/text/text.h"
#include "game/progression/missions/mission.h"
#include "game/screens/missions/menu_timer.h"

#include <algorithm>

namespace tobbin {
namespace {

constexpr Vec3 OffScreen{720, 0, 0};
constexpr float SlideSeconds = 0.5f;
/// How far through sliding back the tab is heard to arrive.
constexpr float ArrivalFraction = 0.8f;

} // namespace

void MissionTabObject::OnCreate() {
    if (ParentObject) m_restPosition = ParentObject->LocalPosition();
}

void MissionTabObject::UpdateWithMission(const Mission& mission, bool resetPos) {
    currentMission = &mission;
    if (resetPos) ResetToStartPos();
    if (IconSlot && Icon) IconSlot->sprite = Icon;
    Description->SetText(Mission::GenerateDescriptionFromMission(mission));
    for (int star = 0; star < std::ssize(Stars); ++star) Stars[star]->SetActive(star < mission.Stars());

    // A score goal may have grown since it was reached.
    const auto goal = static_cast<float>(mission.Goal());
    // A complete mission counts as exactly its goal, so the text and the bar still read as full.
    const float progress = mission.IsComplete() ? goal : mission.Progress();
    const bool isCounted = mission.Type() != MissionType::NoMoreMissions;
    Progress->SetText(isCounted ? FormatN0(progress) + " / " + FormatN0(goal) : "");
    // With 30 of 120 the bar is a quarter full. A goal of 0 fails the comparison and gives a full
    // bar, without dividing by zero.
    ProgressFill->SetFillAmount(isCounted && progress < goal ? progress / goal : 1);
}

void MissionTabObject::AnimateComplete(const Mission& next) {
    nextMission = &next;
    if (!currentMission || Stars.empty()) return;
    // Ends a completion still in progress, so that two routines never move the same tab.
    ResetToStartPos();
    IsAnimating = true;
    // On the controller, so that it goes on when the screen is hidden.
    m_completion = csMossaRun::Instance->StartRoutine(PlayCompletion());
}

void MissionTabObject::ResetToStartPos() {
    // Does nothing unless an animation was begun and not cleared, so calling it repeatedly is
    // harmless.
    if (!std::exchange(IsAnimating, false)) return;
    csMossaRun::Instance->StopRoutine(m_completion);
    ParentObject->SetLocalPosition(m_restPosition);
    // The routine may have been stopped in the middle of the star's pulse.
    Stars.front()->SetLocalScale(1);
}

Routine MissionTabObject::PlayCompletion() {
    co_await ScaleUpDown(Stars.front());
    // IsAnimating stays set on this way out, so the next ResetToStartPos still tidies up.
    if (MenuTimer::IsRunStarted()) co_return;

    GameAudioController::PlayMissionBack();
    for (MenuTimer timer(SlideSeconds); timer.Step();) {
        ParentObject->SetLocalPosition(m_restPosition + OffScreen * timer.Fraction());
        co_await NextFrame{};
    }

    UpdateWithMission(*nextMission, false);
    bool hasArrived = false;
    for (MenuTimer timer(SlideSeconds); timer.Step();) {
        // It comes in from the other side: at a fraction of 0.25 it is 540 units left of its rest
        // position.
        ParentObject->SetLocalPosition(m_restPosition - OffScreen * (1 - timer.Fraction()));
        // The exchange lets the sound play once, on the first frame past 0.8, when under 144 units
        // remain.
        if (timer.Fraction() > ArrivalFraction && !std::exchange(hasArrived, true)) {
            GameAudioController::PlayMissionForward();
        }
        co_await NextFrame{};
    }
    if (!MenuTimer::IsRunStarted()) IsAnimating = false;
}

TemplatePtr MissionBadges::GetBadgeAtLevel(int level) const {
    for (const Badge& badge : AllBadges) {
        if (std::ranges::count(badge.LevelsShownAt, level) > 0) return badge.BadgeIcon;
    }
    return MoreComingSoon;
}

} // namespace tobbin
