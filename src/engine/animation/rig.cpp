/*
 * Blends clips into one pose and writes it to the nodes. Mix is called for each clip and adds
 * weighted samples to the channel sums; Apply then tops them up with the rest pose, writes them
 * and clears them for the next pose. Bind and NodeIndex look nodes up on a clip's first use. Clips
 * that drive the same node share its sums and the rest pose recorded when it was first met.
 */
#include "engine/animation/rig.h"

#include "engine/ui/canvas.h"

namespace tobbin {

namespace {

/// A rotation and its negative are the same; adding the one nearer the sum takes the short way round.
void Accumulate(Vec4& sum, Channel channel, Vec4 value, float weight) {
    sum += value * (channel == Channel::Rotation && glm::dot(sum, value) < 0 ? -weight : weight);
}

// Rotations are summed as quaternions in x, y, z, w order, which Write relies on.
Vec4 AsMixable(Channel channel, Vec3 value) {
    if (channel != Channel::Rotation) return {value, 0};
    const Quat rotation = Euler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

} // namespace

Ref<Tinted> TintOf(const Object& object) {
    if (const Ref<ui::Group> group = object.Get<ui::Group>()) return group;
    return object.Get<Tinted>();
}

void Rig::Mix(Object& root, const AnimationClipPtr& clip, float time, bool loops, float weight) {
    const Binding& binding = Bind(root, clip);
    const float moment = loops ? Repeat(time, clip->length) : std::clamp(time, 0.0f, clip->length);
    for (std::size_t index = 0; index < clip->tracks.size(); ++index) {
        if (binding.nodeOfTrack[index] == Missing) continue;
        const AnimationTrack& track = clip->tracks[index];
        Blend& blend = m_nodes[binding.nodeOfTrack[index]].channels[static_cast<std::size_t>(track.channel)];
        Accumulate(blend.sum, track.channel, AsMixable(track.channel, track.Sample(moment, loops)), weight);
        blend.weight += weight;
    }
}

void Rig::Apply(Undriven undriven) {
    for (std::size_t node = 0; node < m_nodes.size(); ++node) {
        for (std::size_t index = 0; index < ChannelCount; ++index) {
            // Copied out and cleared before the checks below, so that nothing carries over into
            // the next pose. A channel that drops out is seen once through wasDriven, and skipped
            // after that.
            Blend blend = m_nodes[node].channels[index];
            const bool isDriven = blend.weight > 0;
            if (!isDriven && !blend.wasDriven) continue;
            m_nodes[node].channels[index] = {.wasDriven = isDriven};
            if (!m_nodes[node].object || (!isDriven && undriven == Undriven::Stay)) continue;

            const auto channel = static_cast<Channel>(index);
            // The rest pose takes up the missing weight: an offset of 4 at weight 0.25 comes to 1,
            // and an undriven channel gets its rest value whole.
            Accumulate(blend.sum, channel, m_nodes[node].RestValue(channel), std::max(0.0f, 1 - blend.weight));
            m_nodes[node].Write(channel, blend.sum);
        }
    }
}

Vec4 Rig::Node::RestValue(Channel channel) const {
    // Offset, rotation and scale are relative to the rest pose, so they rest at 0, identity and 1;
    // the other channels hold absolute values.
    switch (channel) {
    case Channel::Offset: break;
    case Channel::Rotation: return {0, 0, 0, 1};
    case Channel::Scale: return Vec4(1);
    case Channel::Active: return Vec4(active ? 1 : 0);
    case Channel::Alpha: return Vec4(color.a);
    case Channel::Tint: return {color.r, color.g, color.b, 0};
    }
    return {};
}

void Rig::Node::Write(Channel channel, Vec4 value) const {
    switch (channel) {
    case Channel::Offset: return object->SetLocalPosition(position + Vec3(value));
    case Channel::Rotation:
        // A weighted sum of differing unit quaternions is not of unit length, so it is normalized.
        // Quat takes w first.
        return object->SetLocalRotation(rotation * glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Channel::Scale: return object->SetLocalScale(scale * Vec3(value));
    case Channel::Active: return object->SetActive(value.x > 0.5f);
    case Channel::Alpha:
        if (tinted) tinted->SetAlpha(value.x);
        return;
    case Channel::Tint:
        // Tint comes after Alpha in the channel order, so this keeps an alpha that the same pose
        // has just written.
        if (tinted) tinted->SetColor({value.x, value.y, value.z, tinted->Alpha()});
        return;
    }
}

const Rig::Binding& Rig::Bind(Object& root, const AnimationClipPtr& clip) {
    const auto known = std::ranges::find(m_bindings, clip, &Binding::clip);
    if (known != m_bindings.end()) return *known;
    // A name not found now stays Missing for this clip, even if such a node is added later. The
    // returned reference lasts only until another clip is bound, as the vector may then move.
    Binding& binding = m_bindings.emplace_back(Binding{clip, {}});
    for (const AnimationTrack& track : clip->tracks) {
        binding.nodeOfTrack.push_back(NodeIndex(track.node.empty() ? root : root.FindDescendant(track.node)));
    }
    return binding;
}

int Rig::NodeIndex(Ref<Object> object) {
    if (!object) return Missing;
    const auto index = static_cast<std::size_t>(std::ranges::find(m_nodes, object, &Node::object) - m_nodes.begin());
    if (index == m_nodes.size()) {
        const Ref<Tinted> tinted = TintOf(*object);
        m_nodes.push_back({object, tinted, object->LocalPosition(), object->LocalRotation(), object->LocalScale(),
                           tinted ? tinted->GetColor() : Color::White, object->IsActiveSelf()});
    }
    return static_cast<int>(index);
}

} // namespace tobbin
