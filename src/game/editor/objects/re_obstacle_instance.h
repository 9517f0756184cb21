#pragma once

#include "game/editor/objects/re_coin_instances.h"

namespace tobbin {

/// A view of an obstacle on a tile, with the coin rows that it carries. While it is selected, an obstacle that moves
/// is also shown where it ends up.
class REObstacleInstance final : public REBaseInstance, private REObstacleListener {
public:
    REObstacleInstance(RETileInstance& parent, std::shared_ptr<REObstacleData> data);
    ~REObstacleInstance() override { Data->SubscribedObstacles.Remove(this); }

    std::string GetHeirarchyName() const override;
    std::vector<REBaseInstance*> Children() const override;
    Vec3 GetWorldPosition() const override;
    void Update(float seconds) override;
    void OnPostRender() const override;
    void OnLostFocusInHeirarchy() override { RemoveEndPreview(); }
    void SetDirty() override { TileParent.SetDirty(); }
    void RemoveCoinSet(std::shared_ptr<RECoinSetData> row) override { Data->RemoveCoinSet(std::move(row)); }

    const std::shared_ptr<REObstacleData> Data;
    RETileInstance& TileParent;

private:
    void OnTypeChanged(KXObstacleType type) override;
    void OnScaleChanged(float scale) override;
    void OnPositionsChanged(Vec3 start) override;
    void OnRotationsChanged(Vec3 start) override;
    void OnSpeedChanged() override { SetDirty(); }
    void OnRotationSpeedChanged() override { SetDirty(); }
    void OnActivationDistanceChanged() override { SetDirty(); }
    void OnRotationActivationDistanceChanged() override { SetDirty(); }
    void OnAnimationOverrideChanged() override { SetDirty(); }
    void OnHitSoundChanged() override { SetDirty(); }
    void OnIdleSoundChanged() override { SetDirty(); }
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& row) override;
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& row) override;

    bool Moves() const { return Data->StartPosition() != Data->EndPosition(); }
    void MoveByKeys(float seconds);
    void TurnByKeys(float seconds);
    void RemoveFromTile();

    TemplatePtr Model() const;
    Object& BuildPreview() override;
    void OnRemovedFromScene() override { RemoveEndPreview(); }
    void UpdateEndPreview();
    void RemoveEndPreview() { Destroy(std::exchange(ObstacleEndMesh, nullptr)); }

    const char* InspectorTitle() const override { return "Obstacle Inspector"; }
    void DrawInspector() override;

    ViewList<RECoinSetInstance> EditorCoinSets;
    Ref<Object> ObstacleEndMesh;
    Bounds m_bounds; ///< Of its model, unturned, around its origin.

    REGUIVector3Widget m_StartPositionWidget, m_EndPositionWidget, m_StartRotationWidget, m_EndRotationWidget;
    REGUIFloatWidget m_ActivationDistanceWidget{"Activation Distance"};
    REGUIFloatWidget m_RotationActivationDistanceWidget{"Rotation Activation Distance"};
    REGUIFloatWidget m_SpeedWidget{"Speed"}, m_RotationSpeedWidget{"Rotation Speed"};
};

} // namespace tobbin
