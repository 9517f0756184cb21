/*
 * Runs the life of an editor object's preview and draws its part of the panels. The derived class
 * builds the preview, which is hung under the parent's and destroyed along with its children's, so
 * rebuilding one rebuilds the whole branch below it. A press on a preview selects at once, while
 * clicks in the panels are queued on REMain.
 */
#include "game/editor/objects/re_base_instance.h"

#include "engine/core/screen.h"
#include "game/editor/re_main.h"
#include "game/editor/re_settings.h"
#include "game/editor/re_utility.h"
#include "game/editor/widgets.h"

#include <imgui.h>

namespace tobbin {

void REBaseInstance::AddToScene(Ref<Object> parent) {
    // Without this a second call would leave the old preview in the scene, with m_preview no
    // longer referring to it.
    RemoveFromScene();
    m_preview = BuildPreview();
    m_preview->SetParent(parent, false);
    for (REBaseInstance* child : Children()) child->AddToScene(m_preview);
}

void REBaseInstance::RemoveFromScene() {
    for (REBaseInstance* child : Children()) child->RemoveFromScene();
    if (!m_preview) return;
    // The member is already null when OnRemovedFromScene runs. An object that had no preview
    // doesn't get that call.
    Destroy(std::exchange(m_preview, nullptr));
    m_polyCount = 0;
    OnRemovedFromScene();
}

void REBaseInstance::Retire() {
    for (REBaseInstance* child : Children()) child->Retire();
    if (REMain::Instance) REMain::Instance->UnselectObjectIfSelected(*this);
    RemoveFromScene();
}

Vec3 REBaseInstance::GetWorldPosition() const {
    return m_preview ? m_preview->Position() : Vec3();
}

bool REBaseInstance::IsSelectedInHierarchy() const {
    return REMain::Instance && REMain::Instance->IsObjectSelected(*this);
}

void REBaseInstance::UpdateInspectorRect() {
    // On a screen lower than InspectorHeight the panel takes the full height, which puts its top
    // at 0 and not above the screen.
    const float height = std::min(RESettings::InspectorHeight, Screen::Size().y);
    const Vec2 corner = Screen::Size() - Vec2(RESettings::HierarchyWidth + RESettings::InspectorWidth, height);
    m_InspectorWindowRect = {corner.x, corner.y, RESettings::InspectorWidth, height};
}

void REBaseInstance::DrawInspectorWindow() {
    const REUtility::Panel panel("Inspector", m_InspectorWindowRect);
    DrawInspectorHeader(InspectorTitle());
    ImGui::PushID(this); // A field that is being typed in must not pass to the next object selected.
    UpdateGUIWidgets();
    DrawInspector();
    ImGui::PopID();
}

void REBaseInstance::DrawInspectorHeader(const char* inspectorName) {
    constexpr float CloseWidth = 24;
    REUtility::Label(inspectorName, RESettings::LabelSelectedStyle);
    ImGui::SameLine(ImGui::GetContentRegionMax().x - CloseWidth);
    if (ImGui::Button("_", {CloseWidth, 0})) Defer([this] { REMain::Instance->UnselectObjectIfSelected(*this); });
    ImGui::Separator();
}

void REBaseInstance::DrawGUIInHierarchy(int level) {
    ImGui::PushID(this);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + static_cast<float>(level) * RESettings::HeirarchyTabSize);
    if (!Children().empty()) {
        if (ImGui::Button(Expanded ? "-" : "+", {RESettings::HeirarchyTabSize, 0})) Expanded = !Expanded;
        ImGui::SameLine();
    }
    REUtility::Row(GetHeirarchyName(), IsSelectedInHierarchy());
    REUtility::CheckLastGUIObjectMouseDown([this] { OnClickedInHeirarchy(); });
    ImGui::PopID();
    DrawExpandedGUI(level + 1);
}

void REBaseInstance::DrawExpandedGUI(int level) {
    if (!Expanded) return;
    for (REBaseInstance* child : Children()) child->DrawGUIInHierarchy(level);
}

void REBaseInstance::OnClickedInHeirarchy() {
    Defer([this] { REMain::Instance->SetSelectedHeirarchyObject(*this); });
}

void REBaseInstance::Defer(std::function<void()> action) {
    // The actions in this file capture a bare this. The Ref goes null when the object is freed, so
    // testing it first keeps them from touching freed memory.
    REMain::Instance->PendingGUIOperations.emplace_back([self = Ref<REBaseInstance>(this), action = std::move(action)] {
        if (self) action();
    });
}

Object& REBaseInstance::MakeSelectable(const TemplatePtr& model) {
    Object& preview = REUtility::InstantiatePreview(model);
    REUtility::ApplyMeshCollidersToSceneObject(preview);
    // The colliders must be there first, since a selector sits on each of them.
    REUtility::ApplyMouseSelectorsToSceneObject(preview, *this);
    m_polyCount = REUtility::CalculateObjectTriangleCount(preview);
    return preview;
}

void REBaseInstance::Refresh() {
    // The parent is read before AddToScene destroys the old preview, so the new one goes to the
    // same place.
    if (m_preview) AddToScene(m_preview->Parent());
}

void RESelectableObject::OnMouseDown() {
    // It selects at once, even from a text field: what was typed there counts when that inspector is next drawn.
    if (!REMain::Instance) return;
    if (!REObject) return Log::Error("This selectable object has gone seriously wrong! ({})", Self().Name());
    Log::Debug("Selected {}", REObject->GetHeirarchyName());
    REMain::Instance->SetSelectedHeirarchyObject(*REObject);
}

} // namespace tobbin
