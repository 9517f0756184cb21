/*
 * Ties a power-up record to its view on a tile. The view listens to the record from construction
 * to destruction: a new position moves the model, while a change to the spawn settings only marks
 * the tile dirty, as nothing visible depends on it.
 */
#pragma once

#include "game/editor/objects/re_placed_instance.h"
#include "game/editor/objects/re_tile_instance.h"

namespace tobbin {

/// A view of a power-up on a tile.
class REPowerupInstance final : public REPlacedInstance<REPowerupData, RETileInstance>, private REPowerupListener {
public:
    REPowerupInstance(RETileInstance& parent, std::shared_ptr<REPowerupData> data);
    // The record is shared and may live on, so it must not keep a pointer to a destroyed view.
    ~REPowerupInstance() override { Data->SubscribedPowerups.Remove(this); }

    std::string GetHeirarchyName() const override;

private:
    void OnTypeChanged(PowerUpType type) override;
    void OnPositionChanged(Vec3 position) override { SetPosition(position); }
    void OnSpawnChanceChanged() override { SetDirty(); }
    void OnUseGlobalSpawnChanged() override { SetDirty(); }

    Object& BuildPreview() override { return SetMeshFromType(Data->PowType()); }
    Object& SetMeshFromType(PowerUpType type);
    void OnRemovedFromScene() override { Log::Debug("Destroying PowerupMesh"); }

    const char* InspectorTitle() const override { return "Powerup Inspector"; }
    void UpdateGUIWidgets() override;
    void DrawInspector() override;

    EnumPopup<PowerUpType> m_TypeDropDown;
    // Holds the text as typed, apart from the number in the record.
    std::string m_SpawnChanceStr;
};

} // namespace tobbin
