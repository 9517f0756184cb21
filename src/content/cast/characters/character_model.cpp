/*
 * Assembles a playable character from the drawings in its Look. The assembler collects one Look
 * per costume, then builds the bones from the hips outwards, with one mesh per costume for each
 * part. The first costume decides where the joints sit and which optional parts exist; the others
 * only supply meshes for the same objects. CharacterTemplate runs the assembler, then adds the
 * clips and the animation components.
 */
#include "content/cast/characters/character_model.h"

#include "content/cast/characters/features.h"
#include "content/cast/clips/moves.h"
#include "content/cast/rides.h"
#include "content/cast/rig.h"
#include "content/cast/roster.h"
#include "engine/animation/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/player/accessories/helmet_controller.h"
#include "game/player/accessories/jetpack_controller.h"
#include "game/player/animation/animation_speed.h"
#include "game/player/character_costumes.h"

#include <fmt/core.h>

namespace tobbin::content {

namespace {

/// Puts one character together on the shared rig. Both sides share their meshes, and so their draw calls.
class Assembler {
public:
    // Needs a valid id, which CharacterTemplate has checked by then, and at least one costume,
    // because the first look is used throughout.
    Assembler(Object& root, int id) : m_root(root), m_id(id) {
        for (int costume = 0; costume < Roster[id].costumes; ++costume) m_looks.push_back(LookOf(id, costume));
    }

    void Build() {
        Object& rig = m_root.AddChild(Bone::Root);
        Object& hips = rig.AddChild(Bone::Hips, {0, Body::HipHeight, 0});
        Object& chest = AddPart(hips, Bone::Chest, {}, "Trunk", DrawTrunk);
        // Arms hang from the chest and legs from the hips, so a twist of the chest leaves the legs
        // alone.
        for (const Bone::Side& side : {Bone::Left, Bone::Right}) {
            AddArm(chest, side);
            AddLeg(hips, side);
        }
        AddHead(chest);
        AddBack(chest);

        Object& glider = Instantiate(GliderTemplate(Roster[m_id].glider), rig);
        glider.SetName(Bone::Glider);
        glider.SetActive(false);

        // Has to come after the last AddPart, as it gives the collected list away. A character
        // with a single costume gets no such component.
        if (m_looks.size() > 1) m_root.Add<CharacterCostumes>().parts = std::move(m_parts);
    }

private:
    using PartDrawing = void (*)(const MeshBuilder&, const Look&);

    Object& AddPart(Object& parent, const char* bone, Vec3 position, std::string_view part, PartDrawing draw) {
        std::vector<MeshPtr> meshes;
        for (const Look& look : m_looks) {
            // The number of meshes so far is the costume's index, so the second costume of
            // character 3 has the key "Cast/3/1/Trunk". The bone is not in the key: left and right
            // get the same mesh, and two different drawings in one character need different part
            // names.
            meshes.push_back(Resources::Shared(fmt::format("Cast/{}/{}/{}", m_id, meshes.size(), part), [&] {
                return BuildMesh([&](const MeshBuilder& m) { draw(m, look); });
            }));
        }
        Object& object = parent.AddChild(bone, position);
        // Braces evaluate from left to right, so the renderer gets the first mesh before the list
        // is moved away.
        m_parts.push_back({object.Add<MeshRenderer>(meshes.front()), std::move(meshes)});
        return object;
    }

    void AddArm(Object& chest, const Bone::Side& side) {
        // A wider trunk pushes the shoulders out. The sign mirrors them for the other side.
        const Vec3 shoulder = Body::Shoulder * Vec3(side.sign * m_looks.front().girth, 1, 1);
        Object& arm = AddPart(chest, side.arm, shoulder, "Arm", DrawArm);
        AddPart(arm, side.forearm, {0, -Body::ArmLength, 0}, "Forearm", DrawForearm);
    }

    void AddLeg(Object& hips, const Bone::Side& side) {
        Object& thigh = AddPart(hips, side.thigh, {side.sign * Body::HipSpread, 0, 0}, "Thigh", DrawThigh);
        Object& shin = AddPart(thigh, side.shin, {0, -Body::ThighLength, 0}, "Shin", DrawShin);
        AddPart(shin, side.foot, {0, -Body::ShinLength, 0}, "Foot", DrawFoot);
    }

    void AddHead(Object& chest) {
        const Look& look = m_looks.front();
        Object& neck = chest.AddChild(Bone::Head, Body::Neck);
        Object& skull = AddPart(neck, "Skull", Body::Skull, "Head", [](auto& m, auto& l) { l.head(m); });
        AddPart(skull, Bone::Eyes, {}, "Eyes", [](auto& m, auto& l) { l.eyes(m); });

        Object& headgear = skull.AddChild("HatHair");
        // Only the first look is asked, yet the drawing runs for every costume. Costumes must
        // therefore agree on having a hat, and likewise a plume or a tail.
        if (look.hat) AddPart(headgear, "Hat", {}, "Hat", [](auto& m, auto& l) { l.hat(m); });
        if (look.plume.draw) {
            AddPart(headgear, Bone::Plume, look.plume.root, "Plume", [](auto& m, auto& l) { l.plume.draw(m); });
        }

        auto& helmet = m_root.Add<HelmetController>();
        helmet.HelmetBone = skull;
        helmet.HatHair = headgear;
    }

    void AddBack(Object& chest) {
        const Look& look = m_looks.front();
        // The mount moves back with the girth, to stay clear of the trunk: z is -0.25 for a girth
        // of 1 and -0.3165 for 1.35.
        auto& jetpack = m_root.Add<JetpackController>();

        // The jetpack mounts itself a little up, to the left and forwards of this.
        jetpack.JetpackBone = chest.AddChild("Back", {0.037f, 0.02f, -0.06f - 0.19f * look.girth});
        if (!look.tail.draw) return;
        Object& tail = AddPart(chest, Bone::Tail, look.tail.root, "Tail", [](auto& m, auto& l) { l.tail.draw(m); });
        if (look.tailIsCape) jetpack.Cape = tail;
    }

    Object& m_root;
    int m_id;
    std::vector<Look> m_looks; ///< By costume.
    // Filled by AddPart, one entry per drawn object, and handed over at the end of Build.
    std::vector<CharacterCostumes::Part> m_parts;
};

} // namespace

Look LookOf(int character, int costume) {
    constexpr std::array friends{SophieLook, LeonLook, CamillaLook, EmilyLook};
    constexpr std::array others{MirelleLook, PindleLook,   TarquelLook, KikoLook, SkarvoLook, SantaLook, ZuriLook,
                                CometLook,   SprocketLook, DustyLook,   PipLook,  KaiLook,    DoridLook};
    // Checks the number of entries but not their order, which must follow the character ids.
    static_assert(friends.size() + others.size() == CharacterId::Count);
    // The first four characters have looks that depend on the costume; the rest ignore it.
    // Character 5 becomes index 1 of the others, PindleLook. An id outside both arrays throws.
    return character < std::ssize(friends) ? friends.at(character)(costume) : others.at(character - friends.size())();
}

TemplatePtr CharacterTemplate(int id) {
    // The checked access throws here for a bad id, before the assembler indexes the roster
    // unchecked.
    return MakeTemplate(std::string(Roster.at(id).name), [id](Object& root) {
        Assembler(root, id).Build();
        auto& animation = root.Add<Animation>();
        for (const AnimationClipPtr& clip : CharacterClips()) animation.AddClip(clip);
        animation.playsWhenEnabled = true;
        root.Add<AnimationSpeed>();
    });
}

} // namespace tobbin::content
