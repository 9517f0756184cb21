/*
 * Shows a power-up record as a selectable model and edits it in the inspector. UpdateGUIWidgets
 * copies the record into the widgets, and DrawInspector writes their values back, so the first has
 * to run before the second.
 */
#include "game/editor/objects/re_powerup_instance.h"

#include "engine/gui/gui.h"
#include "engine/resources/resources.h"
#include "game/editor/objects/model_paths.h"
#include "game/foundation/text/text.h"

namespace tobbin {

using namespace REUtility;

REPowerupInstance::REPowerupInstance(RETileInstance& parent, std::shared_ptr<REPowerupData> data)
    : REPlacedInstance(parent, std::move(data)) {
    Data->SubscribedPowerups.Add(this);
}

std::string REPowerupInstance::GetHeirarchyName() const {
    return fmt::format("Powerup: {}", EnumName(Data->PowType()));
}

// The type is not needed here, because BuildPreview takes it from Data.
void REPowerupInstance::OnTypeChanged(PowerUpType /*type*/) {
    Refresh();
    SetDirty();
}

Object& REPowerupInstance::SetMeshFromType(PowerUpType type) {
    Log::Debug("SetMeshFromType [{}]", EnumName(type));
    Object& preview = MakeSelectable(Resources::Load<TemplatePtr>(GetPowerupTemplateStringFromType(type)));
    Log::Debug("Parenting PowerupMesh to {}", Parent.Data->Name);
    preview.SetLocalPosition(Data->Position());
    return preview;
}

void REPowerupInstance::UpdateGUIWidgets() {
    REPlacedInstance::UpdateGUIWidgets();
    m_TypeDropDown.Select(Data->PowType());
    // While the user types, the text is left alone. Otherwise a half-typed "12." would be replaced
    // by the stored number.
    if (!Gui::WantsKeyboard()) m_SpawnChanceStr = FormatNumber(Data->SpawnChance());
}

void REPowerupInstance::DrawInspector() {
    // Written back on each draw, so a selection not yet matched to the record would overwrite its
    // type.
    Data->SetPowType(m_TypeDropDown.List("Type"));
    Space(8);
    Data->SetSpawnChance(EditorGUIWidget::FloatArea("Spawn Chance (%)", m_SpawnChanceStr, Data->SpawnChance()));
    Data->SetUseGlobalChance(Toggle("Use Global Spawn Chance", Data->UseGlobalChance()));
    Space(8);
    DrawLocationWidget();
    // The tile defers the removal, so this view is still there when the draw returns.
    if (Button("Remove Powerup from Tile")) Parent.RemoveFromTile(*this);
}

} // namespace tobbin
