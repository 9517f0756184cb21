#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

#include <array>

namespace tobbin {

/// The object's ui::Group, or else its first Tinted component.
Ref<Tinted> TintOf(const Object& object);

/// The nodes that clips have driven under one object, with their rest poses. Mixes clips and writes the result.
class Rig {
public:
    /// What happens to a channel that the last pose drove and this one does not.
    enum class Undriven { Stay, ReturnToRest };

    /// The weights of one pose should add up to 1.
    void Mix(Object& root, const AnimationClipPtr& clip, float time, bool loops, float weight);
    void Apply(Undriven undriven);

private:
    static constexpr std::size_t ChannelCount = 6;
    static constexpr int Missing = -1;

    struct Blend {
        Vec4 sum;
        float weight = 0;
        bool wasDriven = false;
    };
    struct Node {
        Ref<Object> object;
        Ref<Tinted> tinted;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Color color;
        bool active;
        std::array<Blend, ChannelCount> channels;

        Vec4 RestValue(Channel channel) const;
        void Write(Channel channel, Vec4 value) const;
    };
    struct Binding {
        AnimationClipPtr clip;
        std::vector<int> nodeOfTrack;
    };

    const Binding& Bind(Object& root, const AnimationClipPtr& clip);
    int NodeIndex(Ref<Object> object);

    std::vector<Node> m_nodes;
    std::vector<Binding> m_bindings;
};

} // namespace tobbin
