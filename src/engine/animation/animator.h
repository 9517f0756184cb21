#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <memory>

namespace tobbin {

class Rig;

/// Plays one state at a time. It enters its first state whenever it is enabled, unless told to play another since it
/// was last disabled. Nodes that the state's clip does not drive stay as they are.
class Animator : public Component {
public:
    struct State {
        std::string name;
        AnimationClipPtr clip; ///< May be null: the state then moves nothing and is one second long.
        std::string tag;
        std::string next; ///< Entered when the clip ends; when empty the state holds its last pose.
    };

    Animator();
    ~Animator() override;

    void AddState(State state);

    /// Adds a state named after the clip.
    void AddClip(AnimationClipPtr clip);
    bool HasState(std::string_view name) const;

    /// Poses the nodes at once. An unknown name does nothing.
    void Play(std::string_view name, float normalizedTime = 0);

    /// A state with no name before any has been added.
    const State& Current() const;

    /// In lengths of the clip; it keeps growing past 1.
    float NormalizedTime() const { return m_normalizedTime; }

    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

private:
    void Enter(std::size_t index, float normalizedTime);
    void ApplyPose();

    std::vector<State> m_states;
    std::size_t m_current = 0;
    float m_normalizedTime = 0;
    bool m_stateChosen = false;
    bool m_holding = false; ///< The last pose of a finished clip has been applied.
    std::unique_ptr<Rig> m_rig;
};

} // namespace tobbin
