#pragma once

#include "engine/prelude.h"

#include <string>

namespace tobbin {

class RECoinCurveData;
class RECoinSetData;

/// Something that the editor lists, previews and lets the designer select: a segment, a tile, or a thing on a tile.
/// It owns its children. All but segments are views of a record, which several views may show at once.
class REBaseInstance : public Tracked {
public:
    REBaseInstance() = default;
    REBaseInstance(const REBaseInstance&) = delete;
    REBaseInstance& operator=(const REBaseInstance&) = delete;
    virtual ~REBaseInstance() = default;

    virtual std::string GetHeirarchyName() const = 0;

    /// In the order of the hierarchy panel.
    virtual std::vector<REBaseInstance*> Children() const { return {}; }

    // The preview.

    /// Builds its preview and its children's, replacing any that they have.
    void AddToScene(Ref<Object> parent);
    void RemoveFromScene();

    /// Takes it and its children out of the scene and the selection. Its owner does this before letting go of it.
    void Retire();

    /// Null while it is not in the scene.
    Ref<Object> GetCurrentTransform() const { return m_preview; }

    /// Where the camera looks while it is selected.
    virtual Vec3 GetWorldPosition() const;

    /// Triangles; 0 while it is not in the scene.
    int PolyCount() const { return m_polyCount; }
    virtual int GetPolyCountIncludingChildren() const { return m_polyCount; }

    // While it is selected.

    bool IsSelectedInHierarchy() const;
    virtual void Update(float /*seconds*/) {}
    virtual void OnPostRender() const {}
    void OnGainedFocusInHeirarchy() { OnScreenSizeChanged(); }
    virtual void OnLostFocusInHeirarchy() {}
    void OnScreenSizeChanged() { UpdateInspectorRect(); }
    void DrawInspectorWindow();

    // The hierarchy panel.

    void DrawGUIInHierarchy(int level);
    void OnClickedInHeirarchy();

    bool Expanded = false;

    // What a child asks of its parent.

    /// Marks the tile's record as changed.
    virtual void SetDirty() {}
    virtual void Duplicate(const RECoinSetData& /*row*/) {}
    virtual void Duplicate(const RECoinCurveData& /*arc*/) {}

    /// Takes the child's record out of this one's at the controller's next step.
    virtual void RemoveChild(const REBaseInstance& /*child*/) {}

protected:
    /// Runs the action at the controller's next step, if this object is still there.
    void Defer(std::function<void()> action);

    /// A preview of the model, at the top of the scene, that selects this object when pressed.
    Object& MakeSelectable(const TemplatePtr& model);

    /// Builds the preview again, if there is one.
    void Refresh();

    int m_polyCount = 0;

private:
    /// Makes the preview at the top of the scene, with the pose that it is to have under its parent.
    virtual Object& BuildPreview() = 0;
    virtual void OnRemovedFromScene() {}

    /// Copies the record's values into the inspector's fields, just before they are drawn.
    virtual void UpdateGUIWidgets() = 0;
    virtual const char* InspectorTitle() const = 0;
    virtual void DrawInspector() = 0;

    void UpdateInspectorRect();
    void DrawInspectorHeader(const char* inspectorName);
    void DrawExpandedGUI(int level);

    Ref<Object> m_preview;
    Rect m_InspectorWindowRect;
};

/// Sits on each collider of a preview, so that a press on it selects the preview's owner.
class RESelectableObject : public Component {
public:
    Ref<REBaseInstance> REObject;

protected:
    void OnMouseDown() override;
};

/// The views of one kind of record under a parent.
template <class View>
using ViewList = std::vector<std::unique_ptr<View>>;

template <class View>
void AppendViews(std::vector<REBaseInstance*>& all, const ViewList<View>& views) {
    for (const auto& view : views) all.push_back(view.get());
}

/// Retires and frees the views that meet the condition. False when none did.
template <class View, class Condition>
bool DropViews(ViewList<View>& views, Condition condition) {
    for (const auto& view : views) {
        if (condition(*view)) view->Retire();
    }
    return std::erase_if(views, [&](const auto& view) { return condition(*view); }) > 0;
}

/// Retires and frees the views of that record. False when there was none.
template <class View, class Record>
bool DropViewsOf(ViewList<View>& views, const std::shared_ptr<Record>& record) {
    return DropViews(views, [&](const View& view) { return view.Data == record; });
}

} // namespace tobbin
