#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

class Mission;

/// Shows one mission, and slides out and back with the next when it has been finished.
class MissionTabObject : public Component {
public:
    /// `resetPos` also ends the completion animation.
    void UpdateWithMission(const Mission& mission, bool resetPos);
    void AnimateComplete(const Mission& next);
    void ResetToStartPos();

    Ref<Object> ParentObject; ///< The part that slides.
    Ref<ui::Text> Description, Progress;
    Ref<ui::Image> ProgressFill, IconSlot;
    SpritePtr Icon;
    std::vector<Ref<Object>> Stars;
    const Mission* currentMission = nullptr;
    const Mission* nextMission = nullptr;
    bool IsAnimating = false;

protected:
    void OnCreate() override;

private:
    Routine PlayCompletion();

    Vec3 m_restPosition;
    RoutineHandle m_completion;
};

/// The badges of the ranks.
class MissionBadges : public Component {
public:
    struct Badge {
        std::vector<int> LevelsShownAt;
        TemplatePtr BadgeIcon;
    };

    static inline Ref<MissionBadges> Instance;

    /// MoreComingSoon for a level that no badge lists.
    TemplatePtr GetBadgeAtLevel(int level) const;

    TemplatePtr MoreComingSoon;
    std::vector<Badge> AllBadges;

protected:
    void OnCreate() override { Instance = this; }
};

} // namespace tobbin
