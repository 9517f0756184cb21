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
    DrawPosition();
    DrawButtonWidgets();
}

void RECoinInstance::DrawButtonWidgets() {
    if (Button("Remove Coin from Tile")) Parent.RemoveFromTile(*this);
}

template <class Record, class Owner>
Vec3 RECoinGroupInstance<Record, Owner>::GetWorldPosition() const {
    const Ref<Object> group = this->GetCurrentTransform();
    if (!group || group->ChildCount() == 0) return this->Parent.GetWorldPosition();
    Vec3 sum;
    for (const Object* coin : group->Children()) sum += coin->Position();
    return sum / static_cast<float>(group->ChildCount());
}

template <class Record, class Owner>
void RECoinGroupInstance<Record, Owner>::OnCoinsMoved() {
    this->SetDirty();
    const Ref<Object> group = this->GetCurrentTransform();
    for (int index = 0; const Vec3& position : this->Data->CoinPositions()) {
        if (const Ref<Object> coin = group ? group->Child(index++) : nullptr) coin->SetLocalPosition(position);
    }
}

template <class Record, class Owner>
Object& RECoinGroupInstance<Record, Owner>::BuildPreview() {
    Object& group = Object::Create("Coins");
    for (const Vec3& position : this->Data->CoinPositions()) {
        Object& coin = this->MakeSelectable(Resources::Load<TemplatePtr>(CoinModelPath));
        coin.SetParent(group, false);
        coin.SetLocalPosition(position);
    }
    // The budget counts every group as the usual four coins.
    this->m_polyCount *= 4;
    return group;
}

template class RECoinGroupInstance<RECoinSetData, REBaseInstance>;
template class RECoinGroupInstance<RECoinCurveData, RETileInstance>;

RECoinSetInstance::RECoinSetInstance(REBaseInstance& parent, std::shared_ptr<RECoinSetData> data)
    : RECoinGroupInstance(parent, std::move(data)) {
    Data->SubscribedEditorCoinSets.Add(this);
}

void RECoinSetInstance::DrawInspector() {
    DrawPosition();
    Data->SetCurved(Toggle("Curved", Data->Curved()));
    Space(8);
    Data->SetXOffset(m_XOffsetArea.OnDraw(Data->XOffset()));
    Data->SetYOffset(m_YOffsetArea.OnDraw(Data->YOffset()));
    Data->SetZOffset(m_ZOffsetArea.OnDraw(Data->ZOffset()));
    Data->SetCoinNumOffset(m_CoinNumOffset.OnDraw(Data->CoinNumOffset()));
    Space(8);
    DrawButtonWidgets();
}

void RECoinSetInstance::DrawButtonWidgets() {
    if (Button("Remove Coin")) Parent.RemoveChild(*this);
}

RECoinCurveInstance::RECoinCurveInstance(RETileInstance& parent, std::shared_ptr<RECoinCurveData> data)
    : RECoinGroupInstance(parent, std::move(data)) {
    Data->SubscribedEditorCoinSets.Add(this);
}

void RECoinCurveInstance::DrawInspector() {
    DrawPosition();
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw(Data->CurrentSpeed()));
    Data->SetMinCoins(m_MinCoin.OnDraw(Data->MinCoins()));
    Data->SetMaxCoins(m_MaxCoin.OnDraw(Data->MaxCoins()));
    Space(8);
    DrawJumpType();
    Data->SetFromCenter(Toggle("From Center", Data->FromCenter()));
    Space(8);
    DrawButtonWidgets();
}

void RECoinCurveInstance::DrawJumpType() {
    Data->SetJumpType(GUIPopup::List("Type Of Jump", Data->JumpType()));
}

void RECoinCurveInstance::DrawButtonWidgets() {
    if (Button("Remove Coin")) Parent.RemoveChild(*this);
}

} // namespace tobbin
