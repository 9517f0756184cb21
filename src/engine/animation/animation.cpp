/*
 * Plays animation clips by name, blends between them and runs a queue of clips to follow. Each
 * clip added gets a state with its own time, weight and fade rate, and starting one goes through
 * FadeTo, which also sets the other states fading or halts them. Animate then advances every
 * state, mixes those that have weight into the rig and applies the pose.
 */
#include "engine/animation/animation.h"

#include "engine/animation/rig.h"
#include "engine/core/time.h"

namespace tobbin {

Animation::Animation() : m_rig(std::make_unique<Rig>()) {}

// Defined where Rig is a complete type, which unique_ptr needs in order to delete it.
Animation::~Animation() = default;

void Animation::AddClip(AnimationClipPtr clip, std::string name) {
    // States are held by pointer, so the addresses kept in the queue remain valid when the vector
    // grows.
    AnimationState& state = *m_states.emplace_back(std::make_unique<AnimationState>());
    state.name = std::move(name);
    // Has to read the clip before it is moved away below. If two states share a name, State finds
    // the one added first.
    if (state.name.empty()) state.name = clip->name;
    state.loops = clip->loops;
    state.clip = std::move(clip);
}

Ref<AnimationState> Animation::State(std::string_view name) const {
    for (const auto& state : m_states) {
        if (state->name == name) return *state;
    }
    return nullptr;
}

Ref<AnimationState> Animation::DefaultState() const {
    return m_states.empty() ? nullptr : m_states.front().get();
}

void Animation::Play(std::string_view name) {
    CrossFade(name, 0);
}

void Animation::CrossFade(std::string_view name, float seconds) {
    const Ref<AnimationState> state = State(name);
    // An unknown name leaves both the queue and the current clip as they were.
    if (!state) return;
    m_queue.clear();
    FadeTo(*state, seconds);
}

void Animation::CrossFadeQueued(std::string_view name, float seconds) {
    const Ref<AnimationState> state = State(name);
    if (!state) return;
    // Asking repeatedly for the clip that is already last in the queue adds it once; A, B, A still
    // queues three.
    if (m_queue.empty() || m_queue.back().state != state.Get()) m_queue.push_back({state.Get(), seconds});
    StartQueuedIfDue();
}

void Animation::Stop() {
    m_queue.clear();
    for (const auto& state : m_states) state->Halt();
}

void Animation::Stop(std::string_view name) {
    if (const Ref<AnimationState> state = State(name)) state->Halt();
}

void Animation::Rewind(std::string_view name) {
    if (const Ref<AnimationState> state = State(name)) state->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    const Ref<AnimationState> state = State(name);
    return state && state->m_playing;
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(m_states, [](const auto& state) { return state->m_playing; });
}

void Animation::OnEnable() {
    if (playsWhenEnabled && !m_states.empty() && !IsPlaying()) FadeTo(*m_states.front(), 0);
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Animate() {
    StartQueuedIfDue();
    if (!IsPlaying()) return;

    float totalWeight = 0;
    for (const auto& state : m_states) {
        state->Advance(Time::Delta());
        totalWeight += state->m_weight;
    }
    for (const auto& state : m_states) {
        if (state->m_weight <= 0) continue;
        // Dividing by the total makes the shares add up to 1: weights of 1 and 0.5 become 0.67 and
        // 0.33.
        m_rig->Mix(Self(), state->clip, state->time, state->loops, state->m_weight / totalWeight);
    }
    if (totalWeight > 0) m_rig->Apply(Rig::Undriven::ReturnToRest);
    // Starts the follower in the same call in which the clip before it ended, so IsPlaying does
    // not turn false between them.
    StartQueuedIfDue();
}

void Animation::FadeTo(AnimationState& target, float seconds) {
    // Only an ended clip goes back to its start, or to its end when played backwards. One still
    // playing carries on from where it is.
    if (!target.m_playing && target.HasEnded()) target.time = target.speed < 0 ? target.Length() : 0;
    target.m_playing = true;
    for (const auto& state : m_states) {
        const bool isTarget = state.get() == &target;
        if (seconds > 0) {
            // A fade of 0.25 seconds gives a rate of 4 a second; every other state loses weight at
            // the same rate.
            state->m_fadeRate = (isTarget ? 1.0f : -1.0f) / seconds;
        } else if (isTarget) {
            state->m_weight = 1;
            state->m_fadeRate = 0;
        } else {
            state->Halt();
        }
    }
}

void Animation::StartQueuedIfDue() {
    const auto holdsTheQueue = [](const auto& state) {
        // A looping clip never ends and one fading out is already being replaced, so neither keeps
        // the queue waiting.
        return state->m_playing && !state->loops && state->m_fadeRate >= 0;
    };
    if (m_queue.empty() || std::ranges::any_of(m_states, holdsTheQueue)) return;
    FadeTo(*m_queue.front().state, m_queue.front().fadeSeconds);
    m_queue.pop_front();
}

bool AnimationState::HasEnded() const {
    return !loops && (time >= Length() || (speed < 0 && time <= 0));
}

void AnimationState::Advance(float seconds) {
    // The weight changes even when the clip has stopped, so a finished clip can still fade out
    // from its last pose.
    m_weight = Clamp01(m_weight + m_fadeRate * seconds);
    if (m_fadeRate < 0 && m_weight <= 0) return Halt();
    if (!m_playing) return;
    time += speed * seconds;
    // An ended clip keeps its time and weight, unlike after Halt, so its last pose is still mixed
    // in.
    m_playing = !HasEnded();
}

void AnimationState::Halt() {
    m_playing = false;
    time = m_weight = m_fadeRate = 0;
}

} // namespace tobbin
