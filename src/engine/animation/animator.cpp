/*
 * Runs one state at a time and moves on to the next it names. Play and OnEnable go through Enter,
 * which poses the nodes at once; Animate then advances the time and poses them again. ApplyPose
 * gives its one clip the whole weight and decides whether later frames need posing.
 */
#include "engine/animation/animator.h"

#include "engine/animation/rig.h"
#include "engine/core/time.h"

namespace tobbin {

Animator::Animator() : m_rig(std::make_unique<Rig>()) {}

Animator::~Animator() = default;

void Animator::AddState(State state) {
    m_states.push_back(std::move(state));
}

void Animator::AddClip(AnimationClipPtr clip) {
    AddState({.name = clip->name, .clip = clip});
}

bool Animator::HasState(std::string_view name) const {
    return std::ranges::find(m_states, name, &State::name) != m_states.end();
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto found = std::ranges::find(m_states, name, &State::name);
    if (found == m_states.end()) return;
    m_stateChosen = true;
    Enter(static_cast<std::size_t>(found - m_states.begin()), normalizedTime);
}

const Animator::State& Animator::Current() const {
    static const State none;
    return m_states.empty() ? none : m_states[m_current];
}

void Animator::OnEnable() {
    if (!m_stateChosen) Enter(0, 0);
}

void Animator::OnDisable() {
    m_stateChosen = false;
}

void Animator::Animate() {
    const State& state = Current();
    m_normalizedTime += speed * Time::Delta() / (state.clip ? state.clip->length : 1);
    if (!m_holding) ApplyPose();
    // A looping clip with a next state leaves too, after its first round. The new state starts at
    // 0, whatever the overshoot.
    if (m_normalizedTime >= 1 && !state.next.empty()) Play(state.next);
}

void Animator::Enter(std::size_t index, float normalizedTime) {
    m_current = index;
    m_normalizedTime = normalizedTime;
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimationClipPtr& clip = Current().clip;
    // Past its end a one-shot is posed once more, clamped to its last moment; Animate then leaves
    // the nodes alone.
    m_holding = !clip || (!clip->loops && m_normalizedTime >= 1);
    if (!clip) return;
    m_rig->Mix(Self(), clip, m_normalizedTime * clip->length, clip->loops, 1);
    m_rig->Apply(Rig::Undriven::Stay);
}

} // namespace tobbin
