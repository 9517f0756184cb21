/*
 * Shows one obstacle record in the editor and lets the user move, turn and edit it. The vector
 * widgets write to the record in Data, and the private listener functions are the way back,
 * through which the view hears of a change and brings its model and its tile up to date. Rows of
 * coins have their own views in EditorCoinSets, with this view as their place in the tree. A
 * second object, ObstacleEndMesh, stands apart from the main preview and has its own lifetime.
 */
#pragma once

#include "game/editor/objects/re_coin_instances.h"

namespace tobbin {

/// A view of an obstacle on a tile, with the coin rows that it carries. While it is selected, an obstacle that moves
/// is also shown where it ends up.
class REObstacleInstance final : public REBaseInstance, private REObstacleListener {
public:
    REObstacleInstance(RETileInstance& parent, std::shared_ptr<REObstacleData> data);
    // The subscriber list holds a plain pointer to this view, and the shared record can outlive
    // it, so the pointer has to be gone before the view is.
    ~REObstacleInstance() override { Data->SubscribedObstacles.Remove(this); }

    std::string GetHeirarchyName() const override;
    std::vector<REBaseInstance*> Children() const override;
    Vec3 GetWorldPosition() const override;
    void Update(float seconds) override;
    void OnPostRender() const override;
    void OnLostFocusInHeirarchy() override { RemoveEndPreview(); }
    void SetDirty() override { TileParent.SetDirty(); }
    void RemoveChild(const REBaseInstance& child) override;
    void RemoveFromTile(const RECoinSetInstance& row);

    const std::shared_ptr<REObstacleData> Data;
    // The tile owns this view through its EditorObstacles list, so the reference stays good for
    // the view's whole life.
    RETileInstance& TileParent;

private:
    void OnTypeChanged(KXObstacleType type) override;
    void OnScaleChanged(float scale) override;
    // Only the start is passed. The end is read from Data, as Moves does.
    void OnPositionsChanged(Vec3 start) override;
    void OnRotationsChanged(Vec3 start) override;
    void OnSpeedChanged() override { NoteChange("OnSpeedChanged"); }
    void OnRotationSpeedChanged() override { NoteChange("OnRotationSpeedChanged"); }
    void OnActivationDistanceChanged() override { NoteChange("OnActivationDistanceChanged"); }
    void OnRotationActivationDistanceChanged() override { NoteChange("OnRotationActivationDistanceChanged"); }
    void OnAnimationOverrideChanged() override { NoteChange("Onanimationchanged"); }
    void OnHitSoundChanged() override { NoteChange("onhitsoundchanged"); }
    void OnIdleSoundChanged() override { NoteChange("onidlesoundchanged"); }
    void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& row) override;
    void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& row) override;
    void NoteChange(std::string_view change);

    // Compares positions only. With start and end both at (0, 0, 10) this is false, even if the
    // two rotations differ.
    bool Moves() const { return Data->StartPosition() != Data->EndPosition(); }
    void MoveByKeys(float seconds);
    void TurnByKeys(float seconds);

    TemplatePtr Model(KXObstacleType type) const;
    Object& BuildPreview() override { return SetMeshFromType(Data->ObsType()); }
    Object& SetMeshFromType(KXObstacleType type);
    static void ParentObjectToTile(Object& object, const RETileInstance& tile);
    void OnRemovedFromScene() override { RemoveEndPreview(); }
    void UpdateEndPreview();
    // The field is already null when Destroy runs, so loss of focus followed by removal from the
    // scene can't hand over the same object twice.
    void RemoveEndPreview() { Destroy(std::exchange(ObstacleEndMesh, nullptr)); }

    const char* InspectorTitle() const override { return "Obstacle Inspector"; }
    void UpdateGUIWidgets() override;
    void DrawInspector() override;
    void DrawTypeDropdownWidget();
    void DrawHitSoundDropdownWidget();
    void DrawIdleSoundDropdownWidget();
    void DrawAnimationOverrideDropDownWidget();
    void DrawButtonWidgets();

    // Declared after Data, so the row views are destroyed before this view gives up its share of
    // the record.
    ViewList<RECoinSetInstance> EditorCoinSets;
    Ref<Object> ObstacleEndMesh;
    Bounds m_bounds; ///< Of its model, unturned, around its origin.

    EnumPopup<KXObstacleType> m_TypeDropDown;
    EnumPopup<ObstacleHitSound> m_HitSoundDropDown;
    EnumPopup<ObstacleIdleSound> m_IdleSoundDropDown;
    EnumPopup<ObstacleAnimation> m_AnimationOverrideDropDown;
    // These lambdas hold a pointer to this view, so it must stay at one address. The tile keeps it
    // behind a unique_ptr, which lets the list grow without moving it.
    REGUIVector3Widget m_StartPositionWidget{[this](Vec3 value) { Data->SetStartPosition(value); }};
    REGUIVector3Widget m_EndPositionWidget{[this](Vec3 value) { Data->SetEndPosition(value); }};
    REGUIVector3Widget m_StartRotationWidget{[this](Vec3 value) { Data->SetStartRotation(value); }};
    REGUIVector3Widget m_EndRotationWidget{[this](Vec3 value) { Data->SetEndRotation(value); }};
    // The number widgets get a caption but no setter, so their values have to be fetched when they
    // are drawn.
    REGUIFloatWidget m_ActivationDistanceWidget{"Activation Distance"};
    REGUIFloatWidget m_RotationActivationDistanceWidget{"Rotation Activation Distance"};
    REGUIFloatWidget m_SpeedWidget{"Speed"}, m_RotationSpeedWidget{"Rotation Speed"};
};

} // namespace tobbin
