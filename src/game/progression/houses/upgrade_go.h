#pragma once

#include "engine/prelude.h"

#include <vector>

namespace tobbin {

/// The model of a house. Each upgrade is a stage whose animator has a state for each step.
class UpgradeGO : public Component {
public:
    struct Upgrades {
        Ref<tobbin::Animator> Animator;
        std::vector<std::string> Animations; ///< The state of each step.
        std::vector<SpritePtr> UpgradeView;  ///< A picture of each step.
        std::vector<bool> CurrentlyActive;   ///< Set for the last step built.
        Ref<Object> SmokeParticles;          ///< Optional.
    };

    /// Moves the flag of the last step built on to `step`. A step beyond the flags changes nothing.
    static void MarkStep(std::vector<bool>& flags, int step);

    /// Shows everything that has been built, at once.
    void RebuildHouse();
    /// Marks a step as built, and builds it in behind a puff of smoke.
    void UpdateObject(int upgrade, int step);
    static void PlayAnimationFromLastFrame(Animator& animator, std::string_view state);
    static void PlayAnimation(Animator& animator, std::string_view state);

    std::vector<Upgrades> m_Upgrades;

private:
    Routine BuildStep(int upgrade, int step);
};

} // namespace tobbin
