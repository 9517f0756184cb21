/*
 * Shows an obstacle on a tile, edits it by keys and by the inspector, and owns the views of its
 * coin rows. An edit goes to the record, whose callbacks move or rebuild the preview and mark the
 * tile as changed, so edits made through another view arrive the same way. An obstacle that moves
 * has a second preview at its end node, which Update makes and poses while the obstacle is
 * selected.
 */
#include "game/editor/objects/re_obstacle_instance.h"

#include "engine/render/lines.h"
#include "engine/resources/resources.h"
#include "game/editor/objects/model_paths.h"
#include "game/editor/re_settings.h"
#include "game/world/environment/tobbin_run_environment.h"

namespace tobbin {

using namespace REUtility;

REObstacleInstance::REObstacleInstance(RETileInstance& parent, std::shared_ptr<REObstacleData> data)
    : Data(std::move(data)), TileParent(parent) {
    Data->SubscribedObstacles.Add(this);
    // Rows that the record already has get their views here; later ones come through
    // OnCoinSetCreated.
    for (const auto& row : Data->CoinSetData) EditorCoinSets.push_back(std::make_unique<RECoinSetInstance>(*this, row));
}

std::string REObstacleInstance::GetHeirarchyName() const {
    return fmt::format("Obstacle: {}", EnumName(Data->ObsType()));
}

std::vector<REBaseInstance*> REObstacleInstance::Children() const {
    std::vector<REBaseInstance*> all;
    AppendViews(all, EditorCoinSets);
    return all;
}

Vec3 REObstacleInstance::GetWorldPosition() const {
    return ShiftHeld() && ObstacleEndMesh ? ObstacleEndMesh->Position() : REBaseInstance::GetWorldPosition();
}

void REObstacleInstance::Update(float seconds) {
    MoveByKeys(seconds);
    TurnByKeys(seconds);
    // Comes after the keys, so that the end preview shows the pose of this same step.
    UpdateEndPreview();
    if (DuplicatePressed()) TileParent.Duplicate(*Data);
    if (WasPressed(Key::Delete)) TileParent.RemoveFromTile(*this);
}

// Shift edits the end node. Without it the start node is edited, and takes along an end node that lies on it.
void REObstacleInstance::MoveByKeys(float seconds) {
    const bool editsEnd = ShiftHeld();
    const Vec3 moved = StepLane((editsEnd ? Data->EndPosition() : Data->StartPosition()) + HeldMove(seconds));
    // The end goes first, since Moves must still see the old positions. With both nodes at x 0 and
    // a step to 1, both go to 1. If the start were set first, the nodes would differ and the end
    // would stay behind at 0.
    if (editsEnd || !Moves()) Data->SetEndPosition(moved);
    if (!editsEnd) Data->SetStartPosition(moved);
}

void REObstacleInstance::TurnByKeys(float seconds) {
    const bool editsEnd = ShiftHeld();
    const Vec3 turn = Axis::Up * HeldAxis(Key::Q, Key::E) * RESettings::ObjectMoveSpeedRot * seconds;
    const Vec3 turned = (editsEnd ? Data->EndRotation() : Data->StartRotation()) + turn;
    // Same order as in MoveByKeys: the end follows only if the two rotations are equal, which must
    // be tested before the start is turned.
    if (editsEnd || Data->StartRotation() == Data->EndRotation()) Data->SetEndRotation(turned);
    if (!editsEnd) Data->SetStartRotation(turned);

    constexpr Vec3 QuarterTurn{0, 90, 0};
    // One turn for each press, however long the key is held. It goes to the start node even with
    // Shift down: a start at 30 degrees becomes 120, and the end keeps its angle.
    if (WasPressed(Key::Comma)) Data->SetStartRotation(Data->StartRotation() + QuarterTurn);
    if (WasPressed(Key::Period)) Data->SetStartRotation(Data->StartRotation() - QuarterTurn);
}

void REObstacleInstance::RemoveChild(const REBaseInstance& child) {
    if (const auto* row = dynamic_cast<const RECoinSetInstance*>(&child)) RemoveFromTile(*row);
}

void REObstacleInstance::RemoveFromTile(const RECoinSetInstance& row) {
    // The record is captured by shared pointer and the view not at all, as the view may be freed
    // before the action runs.
    Defer([this, record = row.Data] { Data->RemoveCoinSet(record); });
}

void REObstacleInstance::OnPostRender() const {
    TileParent.OnPostRender();
    const Vec3 tile = TileParent.GetWorldPosition() + RESettings::LineLift;
    if (Moves())
        Lines::Draw(tile + Data->StartPosition(), tile + Data->EndPosition(), RESettings::LineObstaclePositionColor);
    // With Shift held this is the end preview's position, if there is one, so the box goes round
    // the node being edited.
    const Vec3 origin = GetWorldPosition() + RESettings::LineLift;
    Lines::DrawBox({origin + m_bounds.min, origin + m_bounds.max}, RESettings::BoundsColor);
}

void REObstacleInstance::OnTypeChanged(KXObstacleType /*type*/) {
    Refresh();
    NoteChange("OnTypeChanged");
}

void REObstacleInstance::OnScaleChanged(float scale) {
    if (GetCurrentTransform()) GetCurrentTransform()->SetLocalScale(scale);
    NoteChange("OnScaleChanged");
}

void REObstacleInstance::NoteChange(std::string_view change) {
    Log::Debug("REObstacleInstance.{}", change);
    SetDirty();
}

// Only the start arrives here. UpdateEndPreview reads the end from the record at the next Update.
void REObstacleInstance::OnPositionsChanged(Vec3 start) {
    if (GetCurrentTransform()) GetCurrentTransform()->SetLocalPosition(start);
    SetDirty();
}

void REObstacleInstance::OnRotationsChanged(Vec3 start) {
    if (GetCurrentTransform()) GetCurrentTransform()->SetLocalEulerAngles(start);
    SetDirty();
}

void REObstacleInstance::OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& row) {
    RECoinSetInstance& view = *EditorCoinSets.emplace_back(std::make_unique<RECoinSetInstance>(*this, row));
    // While the obstacle isn't in the scene the new view gets no preview; a later AddToScene
    // builds it with the other children.
    if (GetCurrentTransform()) view.AddToScene(GetCurrentTransform());
    SetDirty();
}

void REObstacleInstance::OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& row) {
    if (DropViewsOf(EditorCoinSets, row)) SetDirty();
}

/// The very model that a run would use, if it can be seen; otherwise the one at the editor's own path.
TemplatePtr REObstacleInstance::Model(KXObstacleType type) const {
    // The scaffold triggers take the model at the editor's path even when the pack has one for
    // them.
    const bool isTrigger =
        type == KXObstacleType::SCAFFOLD_TRIGGER_START || type == KXObstacleType::SCAFFOLD_TRIGGER_END;
    const TemplatePtr& inGame = (*TobbinRunEnvironment::Of(TileParent.Theme())->obstaclePack)[type];
    if (inGame && !isTrigger) return inGame;
    return Resources::Load<TemplatePtr>(GetMeshResourcePathFromType(type, TileParent.Theme()));
}

Object& REObstacleInstance::SetMeshFromType(KXObstacleType type) {
    Object& preview = MakeSelectable(Model(type));
    // Measured before the pose is set, so the box doesn't include the start position. OnPostRender
    // adds the world position, and the start would otherwise count twice.
    m_bounds = CalculateColliderBounds(preview);
    preview.SetLocalPosition(Data->StartPosition());
    preview.SetLocalEulerAngles(Data->StartRotation());
    return preview;
}

void REObstacleInstance::ParentObjectToTile(Object& object, const RETileInstance& tile) {
    if (!tile.GetCurrentTransform()) return Log::Info("ParentObjectToTile: tile.TileMesh null");
    object.SetParent(tile.GetCurrentTransform());
}

void REObstacleInstance::UpdateEndPreview() {
    // An end preview is kept only while the obstacle moves and its start is in the scene.
    if (!Moves() || !GetCurrentTransform()) return RemoveEndPreview();
    // Made once and then only posed, so holding a key doesn't build a model at each step.
    if (!ObstacleEndMesh) {
        ObstacleEndMesh = InstantiatePreview(Model(Data->ObsType()));
        ParentObjectToTile(*ObstacleEndMesh, TileParent); // Only the start is pressed to select it.
    }
    ObstacleEndMesh->SetLocalPosition(Data->EndPosition());
    ObstacleEndMesh->SetLocalEulerAngles(Data->EndRotation());
}

// Must run before DrawInspector, which writes fields back to the record. If the speed was changed
// from 5 to 8 through another view, a field still holding 5 would undo that.
void REObstacleInstance::UpdateGUIWidgets() {
    m_TypeDropDown.Select(Data->ObsType());
    m_HitSoundDropDown.Select(Data->HitSound());
    m_IdleSoundDropDown.Select(Data->IdleSound());
    m_AnimationOverrideDropDown.Select(Data->AnimationOverride());
    m_ActivationDistanceWidget.SetValue(Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(Data->RotationActivationDistance());
    m_SpeedWidget.SetValue(Data->Speed());
    m_RotationSpeedWidget.SetValue(Data->RotationSpeed());
    m_StartPositionWidget.SetPosition(Data->StartPosition());
    m_EndPositionWidget.SetPosition(Data->EndPosition());
    m_StartRotationWidget.SetPosition(Data->StartRotation());
    m_EndRotationWidget.SetPosition(Data->EndRotation());
}

void REObstacleInstance::DrawInspector() {
    DrawTypeDropdownWidget();
    DrawHitSoundDropdownWidget();
    DrawIdleSoundDropdownWidget();
    DrawAnimationOverrideDropDownWidget();
    Space(8);
    Data->SetActivationDistance(m_ActivationDistanceWidget.OnDraw());
    Data->SetRotationActivationDistance(m_RotationActivationDistanceWidget.OnDraw());
    Data->SetSpeed(m_SpeedWidget.OnDraw());
    Data->SetRotationSpeed(m_RotationSpeedWidget.OnDraw());
    Space(8);
    Label("Start/End Position:");
    m_StartPositionWidget.OnDraw();
    m_EndPositionWidget.OnDraw();
    Label("Start/End Rotation:");
    m_StartRotationWidget.OnDraw();
    m_EndRotationWidget.OnDraw();
    Space(8);
    DrawButtonWidgets();
}

void REObstacleInstance::DrawTypeDropdownWidget() {
    // The list's result is passed on at each draw, also when nothing was picked; the Select in
    // UpdateGUIWidgets makes that the record's own value.
    Data->SetObsType(m_TypeDropDown.List("Type"));
}

void REObstacleInstance::DrawHitSoundDropdownWidget() {
    Data->SetHitSound(m_HitSoundDropDown.List("Hit Sound"));
}

void REObstacleInstance::DrawIdleSoundDropdownWidget() {
    Data->SetIdleSound(m_IdleSoundDropDown.List("Idle Sound"));
}

void REObstacleInstance::DrawAnimationOverrideDropDownWidget() {
    Data->SetAnimationOverride(m_AnimationOverrideDropDown.List("Animation Override"));
}

void REObstacleInstance::DrawButtonWidgets() {
    if (Button("Remove Obstacle from Tile")) TileParent.RemoveFromTile(*this);
    // Deferred because the new row adds a child view through OnCoinSetCreated, and the list of
    // children shouldn't change while the panels are being drawn.
    if (Button("Add Coin Set")) Defer([this] { Data->CreateNewCoinSet(); });
}

} // namespace tobbin
