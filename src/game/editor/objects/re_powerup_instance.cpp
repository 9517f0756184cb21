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

void REPowerupInstance::OnTypeChanged(PowerUpType /*type*/) {
    Rebuild();
    SetDirty();
}

Object& REPowerupInstance::SetMeshFromType(PowerUpType type) {
    Log::Debug("SetMeshFromType [{}]", EnumName(type));
    Object& preview = MakeSelectable(Resources::Load<TemplatePtr>(GetPowerupTemplateStringFromType(type)));
    Log::Debug("Parenting PowerupMesh to {}", Parent.Data->Name);
    preview.SetLocalPosition(Data->Position());
    return preview;
}

void REPowerupInstance::DrawInspector() {
    Data->SetPowType(GUIPopup::List("Type", Data->PowType()));
    Space(8);
    if (!Gui::WantsKeyboard()) m_SpawnChanceStr = FormatNumber(Data->SpawnChance());
    Data->SetSpawnChance(EditorGUIWidget::FloatArea("Spawn Chance (%)", m_SpawnChanceStr, Data->SpawnChance()));
    Data->SetUseGlobalChance(Toggle("Use Global Spawn Chance", Data->UseGlobalChance()));
    Space(8);
    DrawPosition();
    if (Button("Remove Powerup from Tile")) Parent.RemoveFromTile(*this);
}

} // namespace tobbin
