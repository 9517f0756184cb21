/*
 * Shows coins, rows and arcs in the editor and lets the inspector change their records. For each
 * draw the fields are filled from the record, drawn, and their results written back through its
 * setters. The record's callbacks then bring the previews up to date, so other views of the same
 * record can follow too.
 */
#include "game/editor/objects/re_coin_instances.h"

#include "engine/resources/resources.h"
#include "game/editor/objects/model_paths.h"

namespace tobbin {

using namespace REUtility;

RECoinInstance::RECoinInstance(RETileInstance& parent, std::shared_ptr<RECoinData> data)
    : REPlacedInstance(parent, std::move(data)) {
    Data->SubscribedEditorCoins.Add(this);
}

Object& RECoinInstance::BuildPreview() {
    Log::Debug("RECoinInstance._AddToScene");
    Object& preview = MakeSelectable(Resources::Load<TemplatePtr>(SingleCoinModelPath));
    preview.SetLocalPosition(Data->Position());
    return preview;
}

void RECoinInstance::DrawInspector() {
    DrawLocationWidget();
    DrawButtonWidgets();
}

void RECoinInstance::DrawButtonWidgets() {
    if (Button("Remove Coin from Tile")) Parent.RemoveFromTile(*this);
}

template <class Record>
Vec3 RECoinGroupInstance<Record>::GetWorldPosition() const {
    const Ref<Object> group = this->GetCurrentTransform();
    // With no preview or no coins there is nothing to average, and the division below would be by
    // zero.
    if (!group || group->ChildCount() == 0) return this->Parent.GetWorldPosition();
    Vec3 sum;
    for (const Object* coin : group->Children()) sum += coin->Position();
    // The mean of the positions, not the middle of their extent: coins at x 0, 2 and 7 give 3.
    return sum / static_cast<float>(group->ChildCount());
}

template <class Record>
void RECoinGroupInstance<Record>::OnCoinsMoved() {
    this->SetDirty();
    const Ref<Object> group = this->GetCurrentTransform();
    for (int index = 0; const Vec3& position : this->Data->CoinPositions()) {
        // Coins are matched by order: position n goes to the child that BuildPreview attached as
        // number n. None is made or destroyed here, so a new count needs Refresh.
        if (const Ref<Object> coin = group ? group->Child(index++) : nullptr) coin->SetLocalPosition(position);
    }
}

template <class Record>
Object& RECoinGroupInstance<Record>::BuildPreview() {
    Object& group = Object::Create("Coins");
    for (const Vec3& position : this->Data->CoinPositions()) {
        // Each call sets m_polyCount to the triangles of one coin and doesn't add to it. After the
        // loop it is still a single coin's count, so a coin of 100 triangles makes the group 400,
        // whether it has three coins or nine.
        Object& coin = this->MakeSelectable(Resources::Load<TemplatePtr>(CoinModelPath));
        coin.SetParent(group, false);
        coin.SetLocalPosition(position);
    }
    // The budget counts every group as the usual four coins.
    this->m_polyCount *= 4;
    return group;
}

// The member bodies are in this source file, so both forms must be instantiated here for other
// files to link with them.
template class RECoinGroupInstance<RECoinSetData>;
template class RECoinGroupInstance<RECoinCurveData>;

RECoinSetInstance::RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data)
    : RECoinGroupInstance(parent, std::move(data)) {
    Data->SubscribedEditorCoinSets.Add(this);
}

void RECoinSetInstance::UpdateGUIWidgets() {
    RECoinGroupInstance::UpdateGUIWidgets();
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

void RECoinSetInstance::DrawInspector() {
    DrawLocationWidget();
    // The toggle takes its value straight from the record, so UpdateGUIWidgets has no field to
    // fill for it.
    Data->SetCurved(Toggle("Curved", Data->Curved()));
    Space(8);
    Data->SetXOffset(m_XOffsetArea.OnDraw());
    Data->SetYOffset(m_YOffsetArea.OnDraw());
    Data->SetZOffset(m_ZOffsetArea.OnDraw());
    Data->SetCoinNumOffset(m_CoinNumOffset.OnDrawWhole());
    Space(8);
    DrawButtonWidgets();
}

void RECoinSetInstance::DrawButtonWidgets() {
    if (Button("Remove Coin")) Parent.RemoveChild(*this);
}

RECoinCurveInstance::RECoinCurveInstance(REBaseInstance& parent, std::shared_ptr<RECoinCurveData> data)
    : RECoinGroupInstance(parent, std::move(data)) {
    Data->SubscribedEditorCoinSets.Add(this);
}

void RECoinCurveInstance::UpdateGUIWidgets() {
    RECoinGroupInstance::UpdateGUIWidgets();
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
    m_JumpTypeDropdown.Select(Data->JumpType());
}

void RECoinCurveInstance::DrawInspector() {
    DrawLocationWidget();
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    Data->SetMinCoins(m_MinCoin.OnDrawWhole());
    Data->SetMaxCoins(m_MaxCoin.OnDrawWhole());
    Space(8);
    DrawJumpType();
    Data->SetFromCenter(Toggle("From Center", Data->FromCenter()));
    Space(8);
    DrawButtonWidgets();
}

void RECoinCurveInstance::DrawJumpType() {
    Data->SetJumpType(m_JumpTypeDropdown.List("Type Of Jump"));
}

void RECoinCurveInstance::DrawButtonWidgets() {
    // The parent takes the record out at the controller's next step, so this view isn't freed
    // while its inspector is being drawn.
    if (Button("Remove Coin")) Parent.RemoveChild(*this);
}

} // namespace tobbin
