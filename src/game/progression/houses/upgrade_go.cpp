/*
 * Shows the built state of a house by playing animator states. RebuildHouse restores what the
 * flags record, while UpdateObject marks one new step and starts a routine that builds it in after
 * smoke and a delay. A stage's flags and animations share the step as their index.
 */
#include "game/progression/houses/upgrade_go.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/ui/n_menu_manager.h"

namespace tobbin {

void UpgradeGO::MarkStep(std::vector<bool>& flags, int step) {
    if (step < 0 || step >= std::ssize(flags)) return;
    // Clears just the neighbouring flag, so steps must come in order for one flag to stay set:
    // building step 2 turns {0,1,0} into {0,0,1}.
    if (step > 0) flags[step - 1] = false;
    flags[step] = true;
}

void UpgradeGO::RebuildHouse() {
    for (const Upgrades& stage : m_Upgrades) {
        const std::size_t steps = std::min(stage.CurrentlyActive.size(), stage.Animations.size());
        for (std::size_t step = 0; step < steps; ++step) {
            if (stage.CurrentlyActive[step]) PlayAnimationFromLastFrame(*stage.Animator, stage.Animations[step]);
        }
    }
}

void UpgradeGO::UpdateObject(int upgrade, int step) {
    if (upgrade < 0 || upgrade >= std::ssize(m_Upgrades)) return;
    MarkStep(m_Upgrades[upgrade].CurrentlyActive, step);
    StartRoutine(BuildStep(upgrade, step));
}

Routine UpgradeGO::BuildStep(int upgrade, int step) {
    // This reference is held across the wait, so m_Upgrades must not be resized while the routine
    // runs.
    const Upgrades& stage = m_Upgrades[upgrade];
    // The first step, or a stage without particles, uses the camera's smoke instead.
    if (step > 0 && stage.SmokeParticles) {
        stage.SmokeParticles->SetActive(true);
        stage.SmokeParticles->GetInChildren<ParticleSystem>()->Play();
    } else if (NMenuManager::Manager) {
        NMenuManager::Manager->PlayCameraSmoke();
    }
    co_await Seconds(step == 0 ? 1 : 2);
    // A step without an animation still gets its smoke and its wait.
    if (step < std::ssize(stage.Animations)) PlayAnimation(*stage.Animator, stage.Animations[step]);
}

void UpgradeGO::PlayAnimationFromLastFrame(Animator& animator, std::string_view state) {
    animator.Play(state, 1);
}

void UpgradeGO::PlayAnimation(Animator& animator, std::string_view state) {
    animator.Play(state);
}

} // namespace tobbin
