#pragma once

#include "engine/prelude.h"
#include "platform/input_event.h"

#include <map>

namespace tobbin {

class REBaseInstance;

namespace REUtility {

// The editing keys. None counts while a text field has the keyboard.
bool IsHeld(Key key);
bool WasPressed(Key key);
bool ShiftHeld();
bool CommandControlHeld();
bool DuplicatePressed();

/// 1 while `positive` is held, -1 while `negative` is, and 0 for both or neither.
float HeldAxis(Key negative, Key positive);

/// How far W, S, A, D, R and F move a selected object in so many seconds.
Vec3 HeldMove(float seconds);

/// The position, one lane over if "[" or "]" has just been pressed.
Vec3 StepLane(Vec3 position);

// Previews. These take in the object's active descendants.
void ApplyMeshCollidersToSceneObject(Object& object);
void ApplyMouseSelectorsToSceneObject(Object& object, REBaseInstance& owner);
int CalculateObjectTriangleCount(const Object& object);

/// In the world, and always holding the world's origin.
Bounds CalculateColliderBounds(const Object& object);

/// A copy of the model with none of its behaviour; a marked box when there is no model.
Object& InstantiatePreview(const TemplatePtr& model);

} // namespace REUtility

/// Plain unlit materials, one of each kind for a texture. A null texture has none.
class REMaterialManager {
public:
    static REMaterialManager& Instance();

    MaterialPtr GetBasicMaterial(const TexturePtr& texture);
    MaterialPtr GetSemiAlphaMaterial(const TexturePtr& texture);
    MaterialPtr GetBasicAlphaMaterial(const TexturePtr& texture);

    /// Gives every renderer under the object, active or not, the basic material of its material's texture: none, for
    /// an untextured one. It is the opaque one whatever the flags say.
    void SetAllChildRenderersBasic(Object& object, bool alpha = false, bool semi = false);

private:
    std::map<TexturePtr, MaterialPtr> m_basic, m_semiAlpha, m_basicAlpha;
};

} // namespace tobbin
