/*
 * Turns keys into editor moves, prepares scene objects for picking and measuring, and makes plain
 * unlit materials for textures. The key helpers all rest on IsHeld and WasPressed, which give way
 * to the interface when it wants the keyboard. To make an object selectable by its meshes, the
 * mesh colliders have to be applied before the mouse selectors, which are attached to colliders
 * only. The material manager keeps one shared material per texture and kind.
 */
#include "game/editor/re_utility.h"

#include "engine/core/input.h"
#include "engine/gui/gui.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/editor/objects/model_paths.h"
#include "game/editor/objects/re_base_instance.h"
#include "game/editor/re_settings.h"

namespace tobbin {

namespace REUtility {

bool IsHeld(Key key) {
    return Input::IsHeld(key) && !Gui::WantsKeyboard();
}

bool WasPressed(Key key) {
    return Input::WasPressed(key) && !Gui::WantsKeyboard();
}

bool ShiftHeld() {
    return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift);
}

bool CommandControlHeld() {
    return std::ranges::any_of(std::array{Key::LeftControl, Key::RightControl, Key::LeftCommand, Key::RightCommand},
                               IsHeld);
}

// Only D has to be pressed in this frame; the modifier may have been held for longer.
bool DuplicatePressed() {
    return WasPressed(Key::D) && CommandControlHeld();
}

float HeldAxis(Key negative, Key positive) {
    // Both keys held together cancel out to 0.
    return (IsHeld(positive) ? 1.0f : 0.0f) - (IsHeld(negative) ? 1.0f : 0.0f);
}

Vec3 HeldMove(float seconds) {
    // D alone moves to the right, but with Control or Command it means duplicate, so the move lets
    // go of it then.
    const Key right = CommandControlHeld() ? Key::None : Key::D;
    // Speeds are per second, so D held over a frame of 0.5 seconds moves 4 * 0.5 = 2 units along
    // x.
    return Vec3(HeldAxis(Key::A, right) * RESettings::ObjectMoveSpeedX,
                HeldAxis(Key::F, Key::R) * RESettings::ObjectMoveSpeedY,
                HeldAxis(Key::S, Key::W) * RESettings::ObjectMoveSpeedZ) *
           seconds;
}

// Steps between x = -1.5, 0 and 1.5. From 1.5 the left bracket gives 0, and pressed again -1.5,
// where it stays. A position off the lanes is caught as well: 0.7 goes to 0 with the left bracket
// and to 1.5 with the right.
Vec3 StepLane(Vec3 position) {
    if (WasPressed(Key::LeftBracket)) position.x = position.x > 0 ? 0 : -RESettings::LaneWidth;
    if (WasPressed(Key::RightBracket)) position.x = position.x < 0 ? 0 : RESettings::LaneWidth;
    return position;
}

void ApplyMeshCollidersToSceneObject(Object& object) {
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
        // Renderers that have a mesh collider are passed over, so a second call adds nothing.
        if (renderer->mesh && !renderer->Self().Get<MeshCollider>()) renderer->Self().Add<MeshCollider>(renderer->mesh);
    }
}

void ApplyMouseSelectorsToSceneObject(Object& object, REBaseInstance& owner) {
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        // A collider that is already selectable keeps its owner, so parts claimed earlier by
        // another instance are not taken over.
        if (!collider->Self().Get<RESelectableObject>()) collider->Self().Add<RESelectableObject>().REObject = owner;
    }
}

int CalculateObjectTriangleCount(const Object& object) {
    int count = 0;
    object.ForEach<MeshRenderer>(
        [&](const MeshRenderer& each) { count += each.mesh ? each.mesh->TriangleCount() : 0; });
    return count;
}

Bounds CalculateColliderBounds(const Object& object) {
    // Starts as a point at the object space's zero and grows from there. Without colliders the
    // result is that empty box.
    Bounds bounds{{}, {}};
    object.ForEach<Collider>([&](const Collider& collider) { bounds.Include(collider.WorldBounds()); });
    return bounds;
}

Object& InstantiatePreview(const TemplatePtr& model) {
    return InstantiateInert(model ? model : Resources::Load<TemplatePtr>(PlaceholderModelPath));
}

} // namespace REUtility

namespace {

// The key is the texture alone, without blend or alpha, so each kind of material needs a map of
// its own; in a shared one the first kind made would be returned for all. The blend and alpha
// count only when the entry is first made.
MaterialPtr Cached(std::map<TexturePtr, MaterialPtr>& cache, const TexturePtr& texture, Blend blend, float alpha = 1) {
    if (!texture) return nullptr;
    // Adds an empty entry for a new texture. Being a reference, it stores the material made below
    // straight in the cache.
    MaterialPtr& material = cache[texture];
    if (!material)
        material = MakeMaterial({.color = {1, 1, 1, alpha}, .texture = texture, .blend = blend, .lit = false});
    return material;
}

} // namespace

REMaterialManager& REMaterialManager::Instance() {
    static REMaterialManager manager;
    return manager;
}

MaterialPtr REMaterialManager::GetBasicMaterial(const TexturePtr& texture) {
    return Cached(m_basic, texture, Blend::Opaque);
}

MaterialPtr REMaterialManager::GetSemiAlphaMaterial(const TexturePtr& texture) {
    return Cached(m_semiAlpha, texture, Blend::Alpha, 0.5f);
}

MaterialPtr REMaterialManager::GetBasicAlphaMaterial(const TexturePtr& texture) {
    return Cached(m_basicAlpha, texture, Blend::Alpha);
}

void REMaterialManager::SetAllChildRenderersBasic(Object& object, bool /*alpha*/, bool /*semi*/) {
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(true)) {
        // An untextured material has no plain copy, so it is taken away and the renderer draws nothing.
        if (renderer->material) renderer->material = GetBasicMaterial(renderer->material->texture);
    }
}

} // namespace tobbin
